/*
 * Drives the main window through its save button and checks the dialog's opening state, the exact
 * bytes on disk and the error box. Each test puts text in the output box with ShowPage, then
 * SaveAs clicks the button and answers the dialog, and the test reads the saved file back from a
 * temporary folder. Answers to modal windows are prepared before the click, because the click does
 * not return until those windows are closed. The last tests call WithFullStop directly, without
 * the dialog, to check how an error message is ended.
 */
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "tests/ui/TestFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ErrorDisplay.h"
#include "ui/TextBoundary.h"

using namespace valedix;
using valedix::test::Entries;
using valedix::test::ReadFile;
using valedix::test::WriteFile;

namespace {}  // namespace

class SaveTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_tempDir;  // a fresh folder for each test
  // Points into m_tempDir, so its path is good only between init() and cleanup().
  QDir m_folder;

  struct DialogSeen {
    QString fileName;  // what the name box held on opening
    QString folder;    // the folder it showed
    QString filter;
    QString suffix;
    QStringList filters;
  };

  // Clicks "Save to HTM file...", notes how the dialog opened, and answers it with `name`
  // (an empty name cancels). Returns what the dialog showed.
  DialogSeen SaveAs(const QString& name, const QString& filter = QString()) {
    DialogSeen seen;
    // The lambda fills `seen` by reference while the click below is still running, so `seen` is
    // complete when SaveAs returns it. Everything is noted before the answer changes the dialog.
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      // "fileNameEdit" is the object name inside Qt's own widget dialog; a native dialog has no
      // such child, which is why init() turns native dialogs off.
      if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) seen.fileName = edit->text();
      seen.folder = dialog->directory().absolutePath();
      seen.filter = dialog->selectedNameFilter();
      seen.suffix = dialog->defaultSuffix();
      seen.filters = dialog->nameFilters();
      if (name.isEmpty()) {
        dialog->reject();
        return;
      }
      if (!filter.isEmpty()) dialog->selectNameFilter(filter);
      // As a user would: type the path into the name box and press Save.
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      // On failure QVERIFY leaves only this lambda, not SaveAs or the test that called it.
      QVERIFY(edit);
      edit->setText(name);
      // accept() is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    return seen;
  }

  void ShowPage(const QString& text) { ui->UnitedOutput->setPlainText(text); }

 private slots:
  // The base init() must come before the first use of m_form and ui. A test then starts with the
  // program on step 5 and no file in its folder.
  void init() {
    m_tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tempDir->isValid());
    m_folder.setPath(m_tempDir->path());
    MainWindowTestBase::init();
    // The widget dialog behaves the same on every desktop and can be answered by the test.
    m_form->SaveHtmDialog().setOption(QFileDialog::DontUseNativeDialog);
    // Four clicks on Next lead to step 5, the step MissingFolderShowsTheCreateMessage expects to
    // still be on after an error.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(ui->NextButton, Qt::LeftButton);
  }
  void cleanup() {
    MainWindowTestBase::cleanup();
    // Destroying the QTemporaryDir deletes the folder with all that the test saved.
    m_tempDir.reset();
  }

  void SavesExactlyTheBoxesBytes() {
    // Covers three conversions at once: é becomes the byte E9 and € the byte 80, as in
    // windows-1252; each \n becomes \r\n; and the run of 500 characters must come out with no line
    // break put into it.
    ShowPage(QString::fromUtf8("<p>caf\u00e9 \u20ac</p>\n") + QString(500, 'x') + "\n\nend");
    const QString path = m_folder.filePath("page.htm");
    const DialogSeen seen = SaveAs(path);
    QCOMPARE(seen.suffix, QString("htm"));
    QCOMPARE(seen.filters, QStringList({"HTML documents (*.htm *.html)", "All files (*)"}));
    QCOMPARE(seen.filter, QString("HTML documents (*.htm *.html)"));
    QCOMPARE(seen.fileName, QString());
    const QByteArray expected =
        QByteArray("<p>caf\xe9 \x80</p>\r\n") + QByteArray(500, 'x') + "\r\n\r\nend";
    QCOMPARE(ReadFile(path), expected);
    // Entries also lists names that start with a dot, so this proves that no hidden working file
    // stays behind.
    QCOMPARE(Entries(m_folder.path()), QStringList{"page.htm"});
  }

  // The file is written in the encoding that the page's own label names, and a page in UTF-8
  // starts with the byte-order mark, which browsers heed before any label or server header.
  void SavesInTheEncodingThePageNames_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("file");
    const QString latin =
        "<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">";
    const QString utf8 = "<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\">";
    const QByteArray bom = "\xEF\xBB\xBF";
    const QString cafe = QString::fromUtf8("\n<p>caf\u00e9 \u20ac</p>");
    const QByteArray cafeUtf8 = "\r\n<p>caf\xC3\xA9 \xE2\x82\xAC</p>";
    // True ISO-8859-1 has no euro sign. The byte 80 shows that this label is taken to mean
    // windows-1252, as browsers take it.
    QTest::newRow("ISO-8859-1 label")
        << latin + cafe << latin.toLatin1() + "\r\n<p>caf\xE9 \x80</p>";
    // U+2192 has no place in windows-1252, so the whole page turns to UTF-8. The label stays as
    // typed, and the byte-order mark in front overrules it.
    QTest::newRow("ISO-8859-1 label, an arrow typed in step 5")
        << latin + cafe + QChar(0x2192) << bom + latin.toLatin1() + cafeUtf8 + "\xE2\x86\x92";
    QTest::newRow("UTF-8 label") << utf8 + cafe << bom + utf8.toLatin1() + cafeUtf8;
    QTest::newRow("meta charset, any case")
        << "<META CharSet='utf8'>" + cafe << bom + "<META CharSet='utf8'>" + cafeUtf8;
    QTest::newRow("no label") << cafe << QByteArray("\r\n<p>caf\xE9 \x80</p>");
    // A label naming neither of the two encodings gives UTF-8 with the mark, not Shift_JIS bytes;
    // the label text itself is not rewritten.
    QTest::newRow("another encoding's label")
        << "<meta charset=shift_jis>" + cafe << bom + "<meta charset=shift_jis>" + cafeUtf8;
    // The label starts at character 1100, past the first 1024, so the page is saved like the "no
    // label" row: windows-1252 and no mark.
    QTest::newRow("a label after the first kilobyte is not read")
        << QString(1100, 'x') + utf8 + cafe
        << QByteArray(1100, 'x') + utf8.toLatin1() + "\r\n<p>caf\xE9 \x80</p>";
  }
  void SavesInTheEncodingThePageNames() {
    QFETCH(QString, page);
    QFETCH(QByteArray, file);
    ShowPage(page);
    const QString path = m_folder.filePath("page.htm");
    SaveAs(path);
    QCOMPARE(ReadFile(path), file);
  }

  void EmptyBoxGivesAnEmptyFile() {
    ShowPage("");
    SaveAs(m_folder.filePath("empty.htm"));
    // Comparing contents with an empty array says little about a file that was never made, so its
    // existence is checked first.
    QVERIFY(QFileInfo::exists(m_folder.filePath("empty.htm")));
    QCOMPARE(ReadFile(m_folder.filePath("empty.htm")), QByteArray());
  }

  // The dialog's default suffix "htm" completes the name, so "offer" is saved as "offer.htm" and
  // nothing is written under the bare name.
  void NameWithoutExtensionGetsHtm() {
    ShowPage("x");
    SaveAs(m_folder.filePath("offer"));
    QCOMPARE(ReadFile(m_folder.filePath("offer.htm")), QByteArray("x"));
    QVERIFY(!QFileInfo::exists(m_folder.filePath("offer")));
  }

  // The dialog asks before it replaces a file; No leaves the file and the dialog open, Yes
  // replaces it as the file it was.
  void ReplacesAnExistingFileWhenTheUserSaysSo() {
    const QString path = m_folder.filePath("old.htm");
    // Far longer than the new page, so any old bytes left after the three of "new" would show up
    // in the comparison.
    WriteFile(path, QByteArray(10000, 'o'));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ShowPage("new");
    QStringList asked;
    const auto answer = [&](QMessageBox::StandardButton button) {
      // `button` is captured by value because it is a parameter of `answer`, gone by the time the
      // box appears; `asked` lives as long as the test. Each call prepares the answer to one box.
      test::WhenModal<QMessageBox>([&asked, button](QMessageBox* box) {
        asked << box->text();
        box->button(button)->click();
      });
    };
    // Prepared before the file dialog's own answer, since the question comes up from inside that
    // dialog's accept().
    answer(QMessageBox::No);
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");  // asks, and returns once answered
      QVERIFY(dialog->isVisible());                 // still open after No; the user cancels it
      dialog->reject();
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains("old.htm") && asked.first().contains("replace"),
             qPrintable(asked.first()));
    QCOMPARE(ReadFile(path), QByteArray(10000, 'o'));

    answer(QMessageBox::Yes);
    SaveAs(path);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(ReadFile(path), QByteArray("new"));
#ifndef Q_OS_WIN  // Windows files have no mode bits to keep
    // QFile::permissions also reports what the current user may do, in separate ReadUser,
    // WriteUser and ExeUser flags. The mask drops them, leaving owner, group and other to compare
    // with the 0640 set above.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & modeBits,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
#endif
    QCOMPARE(Entries(m_folder.path()), QStringList{"old.htm"});
  }

  void ReopensOnTheLastSavedPathAndFilterButNotAfterACancel() {
    ShowPage("one");
    const QString first = m_folder.filePath("first.html");
    SaveAs(first, "All files (*)");
    DialogSeen seen = SaveAs(QString());  // cancelled
    QCOMPARE(seen.fileName, QFileInfo(first).fileName());
    QCOMPARE(seen.filter, QString("All files (*)"));
    // The second cancel guards against the first one having cleared or replaced what the save
    // remembered.
    seen = SaveAs(QString());  // a cancel remembers nothing
    QCOMPARE(seen.fileName, QFileInfo(first).fileName());
    QCOMPARE(seen.filter, QString("All files (*)"));
    QCOMPARE(m_form->SaveHtmDialog().directory().absolutePath(),
             QDir(m_folder.path()).absolutePath());
    QCOMPARE(Entries(m_folder.path()), QStringList{"first.html"});
  }

  void CancelledDialogIsForgottenUntilTheFirstSave() {
    ShowPage("x");
    const DialogSeen first = SaveAs(QString());
    // The dialog must start somewhere other than the test's folder, or browsing there below would
    // change nothing and the folder check would prove nothing.
    QVERIFY(first.folder != QDir(m_folder.path()).absolutePath());
    // The user browses to another folder, types a name, picks the other filter, and cancels.
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(m_folder.path());
      dialog->selectNameFilter("All files (*)");
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("draft.htm");
      dialog->reject();
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    // This opening must match the very first one in folder, name and filter, although the dialog
    // was left with all three changed.
    const DialogSeen again = SaveAs(QString());
    QCOMPARE(again.folder, first.folder);
    QCOMPARE(again.fileName, QString());
    QCOMPARE(again.filter, first.filter);
  }

  void MissingFolderShowsTheCreateMessage() {
    ShowPage("x");
    const QString path = m_folder.filePath("no/such/folder/page.htm");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The message box comes up from inside the click; it is answered there.
    test::WhenModal<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      box->accept();
    });
    SaveAs(path);
    QCOMPARE(title, QString("Valedix"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
#ifdef Q_OS_WIN
    // Windows words the reason itself, in the language of the system.
    QVERIFY2(text.startsWith("Cannot create file \"" + QDir::toNativeSeparators(path) + "\". "),
             qPrintable(text));
#else
    // The final full stop is added for display; the error's own text ends without one, as the
    // messages in SaveTextFileTest show.
    QCOMPARE(text, "Cannot create file \"" + path + "\". No such file or directory.");
#endif
    // Not even the first of the missing parent folders may be created.
    QVERIFY(!QFileInfo::exists(m_folder.filePath("no")));
    QCOMPARE(m_form->CurrentStep(), 5);  // the program goes on
  }

  void FailedSaveLeavesNoTraceAndKeepsTheLastGoodPath() {
    ShowPage("x");
    const QString good = m_folder.filePath("good.htm");
    SaveAs(good);
    // Closes the error box of the failing save; unanswered, it would keep the click in SaveAs from
    // returning.
    test::WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    SaveAs(m_folder.filePath("missing/bad.htm"));
    const DialogSeen seen = SaveAs(QString());
    QCOMPARE(seen.fileName, QString("good.htm"));
  }

  // The last character decides. Letters, digits, a slash and the ASCII question mark get a stop; a
  // full stop, exclamation mark, quote, closing parenthesis and the East Asian marks below do not,
  // and an empty message stays empty.
  void FullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation") << "Done!"
                                 << "Done!";
    QTest::newRow("question") << "Really?"
                              << "Really?.";
    QTest::newRow("quote") << "Cannot \"x\""
                           << "Cannot \"x\"";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    // In UTF-8 the é ends in the byte A9. A last byte above 7F must not by itself count as closing
    // punctuation, so the stop is added here but not after the ideographic one in the next row.
    QTest::newRow("high byte") << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9.");
    QTest::newRow("ideographic full stop") << QString::fromUtf8("\u65e0\u6cd5\u4fdd\u5b58\u3002")
                                           << QString::fromUtf8("\u65e0\u6cd5\u4fdd\u5b58\u3002");
    QTest::newRow("fullwidth question")
        << QString::fromUtf8("\u4fdd\u5b58\uff1f") << QString::fromUtf8("\u4fdd\u5b58\uff1f");
    QTest::newRow("empty") << ""
                           << "";
  }
  void FullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(WithFullStop(message.toStdString())), shown);
  }
  // In Chinese and Japanese the error box ends a sentence with their own stop.
  void FullStopOfTheLanguage() {
    // The second argument replaces the "." that is added, but not the rule: a message ending in a
    // quote still gets nothing.
    QCOMPARE(QString::fromStdString(WithFullStop("\u65e0\u6cd5\u4fdd\u5b58", "\u3002")),
             QString::fromUtf8("\u65e0\u6cd5\u4fdd\u5b58\u3002"));
    QCOMPARE(QString::fromStdString(WithFullStop("Cannot save \"x\"", "\u3002")),
             QString("Cannot save \"x\""));
  }
};

// The tests need widgets, so this main creates a QApplication, unlike the GUI-less main of
// SaveTextFileTest.
QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
