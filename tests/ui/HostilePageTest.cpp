// Hostile page files, each opened as the sales page with "Open page file..." and then checked at
// step 5: what the user sees of each, and that none of them crashes, hangs or exhausts the
// program (run under the sanitizers, with the pages at the sizes that did).
#include <sys/stat.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "tests/HostilePages.h"
#include "tests/ui/TestFiles.h"
#include "tests/ui/UiTestSupport.h"

using namespace valedix;

namespace {

QByteArray Page(const std::string& body) {
  return QByteArray::fromStdString("<html><head><title>Offer</title></head><body>" + body +
                                   "</body></html>");
}

QByteArray Body(const char* name, size_t size) {
  for (const test::THostilePage& page : test::HostileBodies()) {
    if (std::string_view(page.name) == name) return Page(page.make(size));
  }
  return {};
}

const QString kTooComplexToRead = "The page is too complex to read as a browser does (";
const QString kTooComplexToCheck = "The page is too complex to check (";

}  // namespace

class HostilePageTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

 private slots:
  void init() {
    MainWindowTestBase::init();
    m_form->OpenPageDialog().setOption(QFileDialog::DontUseNativeDialog);
  }

  void HostilePagesByTable_data() {
    QTest::addColumn<QByteArray>("bytes");   // the file; empty for a named pipe
    QTest::addColumn<QString>("message");    // shown on opening it, in part
    QTest::addColumn<QString>("title");      // the title box then
    QTest::addColumn<QString>("bodyStart");  // the body box's first characters then
    QTest::addColumn<QString>("warning");    // the step-5 line, in part; empty: none

    // Nesting that gumbo's own recursive free took past the end of the stack: 1 MiB of it.
    QTest::newRow("tables nested 70,000 deep")
        << Body("nested tables", 70000 * 15) << kTooComplexToRead << "Offer"
        << "<table><tr><td><table>" << kTooComplexToCheck;
    QTest::newRow("divs nested 100,000 deep")
        << Body("nested divs", 100000 * 5) << kTooComplexToRead << "Offer"
        << "<div><div>" << kTooComplexToCheck;
    // 29 KB that the parser makes two million nodes of.
    QTest::newRow("formatting elements reopened 2,000 times")
        << Body("formatting reopened", 29000) << kTooComplexToRead << "Offer"
        << "<b id=0><p>x" << kTooComplexToCheck;
    QTest::newRow("lists nested 25,000 deep")
        << Body("nested lists", 25000 * 8) << kTooComplexToRead << "Offer"
        << "<ul><li><ul>" << kTooComplexToCheck;
    QTest::newRow("100,000 attributes on one tag")
        << Body("attributes on one tag", 100000 * 10) << kTooComplexToRead << "Offer"
        << "<p a0=1 a1=1" << kTooComplexToCheck;
    QTest::newRow("<noscript> nested 100,000 deep")
        << Body("nested noscript", 100000 * 10) << kTooComplexToRead << "Offer"
        << "<noscript><noscript>" << kTooComplexToCheck;
    // gumbo 0.10.1's own faults.
    QTest::newRow("a page ending inside a character reference")
        << QByteArray("<title>T</title><body><t e=&amp") << ""
        << "T"
        << "<t e=&amp"
        << "will not work";
    QTest::newRow("a reference past U+10FFFF is no M")
        << Page("<p id=\"&#x10000004D;ainBody\">x</p><p>&#xFFFFFFFFF;</p>") << ""
        << "Offer"
        << "<p id=\"&#x10000004D;ainBody\">"
        << "";
    QTest::newRow("a doctype inside <noscript>")
        << Page(test::Repeated("<noscript><!DOCTYPE x></noscript>", 2000)) << ""
        << "Offer"
        << "<noscript><!DOCTYPE x>"
        << "";
    // What the boxes cannot hold as browsers show it is said.
    QTest::newRow("a frameset")
        << QByteArray(
               "<html><head><title>F</title></head><frameset cols=\"50%,50%\">"
               "<frame src=a.htm><frame src=b.htm></frameset></html>")
        << "The page is a frameset: browsers show the pages its frames name instead of a body, "
           "so the body box has what follows its head."
        << "F"
        << "<frameset cols=\"50%,50%\">"
        << "";
    QTest::newRow("a title never closed")
        << QByteArray("<html><head><title>Offer</head><body><p>Buy now</p></body></html>")
        << "The page's <title> is never closed, so browsers read all the rest of the page as its "
           "title: the title box has it, and the body box is left empty."
        << "Offer</head><body><p>Buy now</p></body></html>"
        << ""
        << "";
    QTest::newRow("a NUL in the body") << Page(std::string("<p>a") + '\0' + "b</p>") << ""
                                       << "Offer" << QString("<p>a") + QChar(0) + "b</p>"
                                       << "";
    QTest::newRow("a label browsers refuse to decode")
        << QByteArray("<meta charset=hz-gb-2312><title>~{<script>~}</title><body>x</body>")
        << "The page names the encoding \"hz-gb-2312\", which browsers refuse to decode: they "
           "show one replacement character (U+FFFD) instead of the page, and so does the body "
           "box."
        << "" << QString(QChar(0xFFFD)) << "";
    // UTF-7 is no encoding of the web: its "+ADw-" stays text, and no script comes of it.
    QTest::newRow("a UTF-7 label")
        << QByteArray("<meta charset=utf-7><title>T</title><body>+ADw-script+AD4-x</body>") << ""
        << "T"
        << "+ADw-script+AD4-x"
        << "";
    QTest::newRow("a named pipe") << QByteArray() << "It is a named pipe, not a regular file."
                                  << ""
                                  << ""
                                  << "";
  }
  void HostilePagesByTable() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, bodyStart);
    QFETCH(QString, warning);
    const QString path = m_folder.filePath(QString("page-%1.htm").arg(QTest::currentDataTag()));
    if (bytes.isEmpty()) {
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      test::WriteFile(path, bytes);
    }
    GoToStep(2);
    ui->SalesPageTitle->setText("typed");
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QString shown;
    {
      const test::MessageWatch watch;
      QTest::mouseClick(ui->OpenSalesPageButton, Qt::LeftButton);
      shown = watch.text;
    }
    QVERIFY2(message.isEmpty() ? shown.isEmpty() : shown.contains(message), qPrintable(shown));
    if (bytes.isEmpty()) {
      QCOMPARE(ui->SalesPageTitle->text(), QString("typed"));  // nothing taken
      return;
    }
    QCOMPARE(ui->SalesPageTitle->text(), title);
    QVERIFY2(ui->SalesPageMemo->toPlainText().startsWith(bodyStart),
             qPrintable(ui->SalesPageMemo->toPlainText().left(80)));

    QSignalSpy checked(&m_form->PageCheck(), &TPageCheckThread::CheckedPage);
    GoToStep(5);
    QTRY_VERIFY_WITH_TIMEOUT(!checked.isEmpty(), 60000);
    const QString line = ui->PageWarning->isVisible() ? ui->PageWarning->text() : QString();
    if (warning.isEmpty()) {
      QVERIFY2(!line.contains("exit pop-up"), qPrintable(line));
    } else {
      QVERIFY2(line.contains(warning), qPrintable(line));
    }
  }

  // A large file shows a busy sign with a Cancel button while the window stays drawn; Cancel
  // leaves the boxes as they were.
  void CancelledReadingChangesNothing() {
    const QString path = m_folder.filePath("large.htm");
    test::WriteFile(path, Page(test::Repeated("<p>Some text of the offer.</p>\r\n", 48 << 20)));
    GoToStep(2);
    ui->SalesPageTitle->setText("typed");
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
      test::WhenModal<QProgressDialog>([](QProgressDialog* progress) {
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      });
    });
    const test::MessageWatch watch;
    QTest::mouseClick(ui->OpenSalesPageButton, Qt::LeftButton);
    QCOMPARE(watch.text, QString());
    QCOMPARE(ui->SalesPageTitle->text(), QString("typed"));
    QVERIFY(ui->SalesPageMemo->toPlainText().isEmpty());
  }
};

QTEST_MAIN(HostilePageTest)
#include "HostilePageTest.moc"
