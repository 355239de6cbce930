// Writes sales pages as their authors wrote them, and the finished pages that the program's own
// window makes of them into the folder that VALEDIX_SAVED_PAGES names: each page file opened with
// "Open page file...", a message typed and the in-page box ticked, the page built and saved with
// "Save to HTM file...", all with real clicks and keys. page-language.test.js opens the saved
// pages in the browsers.
#include <QFileDialog>
#include <QLineEdit>

#include "tests/ui/TestFiles.h"
#include "tests/ui/UiTestSupport.h"

namespace valedix {

class WriteSavedPages : public test::MainWindowTestBase {
  Q_OBJECT

  QString m_folder;

  // Clicks `button` and answers the file dialog it opens with `path`.
  static void ChooseFile(QPushButton* button, const QString& path) {
    test::WhenModal<QFileDialog>([path](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(button, Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    m_folder = qEnvironmentVariable("VALEDIX_SAVED_PAGES");
    QVERIFY2(!m_folder.isEmpty(), "VALEDIX_SAVED_PAGES names no folder");
    QDir(m_folder).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder));
    // Nothing of the program's goes to the user's folders.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_folder + "/cache"));
  }

  void init() {
    MainWindowTestBase::init();
    m_form->OpenPageDialog().setOption(QFileDialog::DontUseNativeDialog);
    m_form->SaveHtmDialog().setOption(QFileDialog::DontUseNativeDialog);
  }

  void SavesThePageMadeOfItsFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // In Arabic, right to left, its body with attributes of its own, in UTF-8.
    const QByteArray arabic =
        "<!DOCTYPE html>\r\n<html lang=\"ar\" dir=\"rtl\">\r\n<head>\r\n"
        "<meta charset=\"utf-8\">\r\n<title>\xD8\xB9\xD8\xB1\xD8\xB6 \xD8\xA7\xD9\x84\xD9\x8A"
        "\xD9\x88\xD9\x85</title>\r\n<style>.Offer { color: rgb(0, 128, 0); }</style>\r\n"
        "</head>\r\n<body dir=\"rtl\" lang=\"ar-EG\" class=\"landing sale\" "
        "style=\"margin: 0px 12px; background-color: rgb(255, 250, 240);\">\r\n"
        "<h1 class=\"Offer\">\xD9\x86\xD8\xB5\xD9\x81 \xD8\xA7\xD9\x84\xD8\xB3\xD8\xB9\xD8\xB1"
        "</h1>\r\n<p>\xD8\xA7\xD8\xB4\xD8\xAA\xD8\xB1\xD9\x90 \xD8\xA7\xD9\x84\xD8\xA2\xD9\x86"
        "</p>\r\n</body>\r\n</html>\r\n";
    QTest::newRow("ar") << arabic
                        << QString::fromUtf8(
                               "\xD8\xA7\xD9\x86\xD8\xAA\xD8\xB8\xD8\xB1! \xD9\x86\xD8\xB5\xD9\x81 "
                               "\xD8\xA7\xD9\x84\xD8\xB3\xD8\xB9\xD8\xB1 \xD8\xA7\xD9\x84\xD9\x8A"
                               "\xD9\x88\xD9\x85 \xD9\x81\xD9\x82\xD8\xB7");
    QTest::newRow("ar-en") << arabic << "Wait! Half price today only";
    // In German, in Windows-1252.
    QTest::newRow("de") << QByteArray(
                               "<!DOCTYPE html>\r\n<html lang=\"de-DE\">\r\n<head>\r\n"
                               "<meta charset=\"windows-1252\">\r\n<title>Angebot f\xFCr Sie"
                               "</title>\r\n</head>\r\n<body class=\"landing\">\r\n"
                               "<h1 class=\"Offer\">Halber Preis</h1>\r\n</body>\r\n</html>\r\n")
                        << QString::fromUtf8("Warten Sie! Nur heute f\xC3\xBCr Sie.");
    // In a language the program does not speak.
    QTest::newRow("nl") << QByteArray(
                               "<!DOCTYPE html>\r\n<html lang=\"nl\">\r\n<head>\r\n"
                               "<title>Aanbieding</title>\r\n</head>\r\n<body>\r\n"
                               "<h1 class=\"Offer\">Halve prijs</h1>\r\n</body>\r\n</html>\r\n")
                        << "Wacht! Alleen vandaag.";
  }

  void SavesThePageMadeOfItsFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const QString name = QTest::currentDataTag();
    const QString source = m_folder + "/" + name + "-source.htm";
    test::WriteFile(source, file);

    test::TypeText(ui->DialogText, message);
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    GoToStep(2);
    ChooseFile(ui->OpenSalesPageButton, source);
    QVERIFY(!ui->SalesPageHead->Text().isEmpty());
    GoToStep(5);
    const QString saved = m_folder + "/" + name + ".htm";
    ChooseFile(ui->Button5, saved);
    QVERIFY2(test::ReadFile(saved).contains("valedix-message"), qPrintable(saved));
  }
};

}  // namespace valedix

QTEST_MAIN(valedix::WriteSavedPages)
#include "WriteSavedPages.moc"
