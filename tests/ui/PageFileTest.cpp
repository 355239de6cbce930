/*
 * Drives the main window with simulated clicks to test how page files are read into its boxes and
 * how the built page is previewed in the browser. Files go into a temporary folder made anew for
 * every test and table row, which also holds the preview's cache folder. The tests go to the step
 * that has the button they need, click it, and compare the boxes, the message shown or the bytes
 * written. A handler for a dialog or for opened URLs must be in place before the click that sets
 * it off, as everything happens within that click. Expected text is Unicode while page inputs are
 * raw bytes, mostly Windows-1252 ones.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "core/TextReplace.h"
#include "tests/EarlierPage.h"
#include "tests/ui/TestFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BoxText.h"
#include "ui/BrowserPreview.h"

using namespace valedix;
using valedix::test::ReadFile;
using valedix::test::WriteFile;

namespace {

// The units are copied in the machine's own byte order, so the result is little-endian where the
// machine is. No byte-order mark is added; the caller puts FF FE in front.
QByteArray Utf16Le(const QString& text) {
  // size() counts 16-bit units, hence twice as many bytes: "Hi" gives 48 00 69 00. The size is
  // passed because the bytes hold zeros, and QByteArray makes its own copy, so it may outlive the
  // text.
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// What a multi-line box holds, as the window reads it, with CR LF between lines.
QString Lines(QPlainTextEdit* box) { return BoxText(*box).replace(u'\n', "\r\n"); }

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each row of its table, so no
// row sees the files of another. These two hide the base class's functions of the same names and
// must call them.
class PageFileTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  // Deletes the folder with all that is in it when reset, so a path from Write() holds only until
  // cleanup().
  std::unique_ptr<QTemporaryDir> m_folder;

  // Clicks `button`, answers the file dialog with `path` and returns the message shown, if any.
  QString Open(QPushButton* button, const QString& path) {
    // Set up before the click: the click does not return until the dialog is closed, so an answer
    // given after it would come too late.
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      // The name that Qt's own file dialog gives its file name field. A native dialog has no such
      // child, which is why init() turns native dialogs off.
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(edit);
      edit->setText(path);
      // accept() is protected in QFileDialog; as a slot it can still be called by name.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    // Must exist before the click, to catch a message that appears while the click is handled.
    const test::MessageWatch watch;
    QTest::mouseClick(button, Qt::LeftButton);
    // Empty when the file opened without a message, so callers compare with QString() for success.
    return watch.text;
  }

  // Returns the full path, as the dialog is to be given it. The bytes go to the file as they are,
  // with no encoding or line break changed.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = m_folder->filePath(name);
    WriteFile(path, bytes);
    return path;
  }

 private slots:
  // The order matters: the folder first, then the environment that points into it, then the
  // window.
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The preview goes to the test's own cache folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_folder->filePath("cache")));
    // Comes after the cache variable is set, so that nothing the base class starts can see the
    // user's real cache folder.
    MainWindowTestBase::init();
    // m_form is there only once the base class has run its init().
    m_form->OpenPageDialog().setOption(QFileDialog::DontUseNativeDialog);
  }
  // The reverse order of init(): the base class cleans up while the folder still exists.
  void cleanup() {
    MainWindowTestBase::cleanup();
    m_folder.reset();
  }

  // Looks at the dialog's filters and then rejects it, so no file is opened.
  void OpensTheDialogForPageFiles() {
    GoToStep(2);
    QStringList filters;
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      // Copied out, and compared only after the click: a failed check in here would return from
      // the lambda alone and leave the dialog open.
      filters = dialog->nameFilters();
      dialog->reject();
    });
    QTest::mouseClick(ui->OpenSalesPageButton, Qt::LeftButton);
    QCOMPARE(filters, QStringList({"HTML documents (*.htm *.html)", "All files (*)"}));
  }

  // Each row gives a file's raw bytes and the title and body expected from them. Some literals are
  // split after a hex escape because the escape takes in every hex digit that follows: "\x93deal"
  // would be read as the single escape \x93dea.
  void PageFilesByTable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::newRow("Windows-1252, no label") << QByteArray(
                                                   "<html><head><title>Caf\xe9 \x93"
                                                   "deal\x94</title></head><body>\r\n"
                                                   "<p>\x80 5</p>\r\n</body></html>\r\n")
                                            << QString::fromUtf8("Caf\u00e9 \u201cdeal\u201d")
                                            << QString::fromUtf8("\r\n<p>\u20ac 5</p>\r\n");
    // In ISO-8859-1 the bytes 80 to 9F are control characters; in Windows-1252 most are printable.
    // So 93 must come out as U+201C and 85 as U+2026, although the label names the other encoding.
    QTest::newRow("a page of ours: ISO-8859-1 label read as Windows-1252")
        << QByteArray(
               "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
               "charset=ISO-8859-1\"><TITLE>\x93Now\x94</TITLE></HEAD><BODY>\x85</BODY>")
        << QString::fromUtf8("\u201cNow\u201d") << QString::fromUtf8("\u2026");
    // The mark alone tells the encoding here, and it must not turn up in the title or the body.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF<title>\xe2\x86\x92 Go</title><body>\xe4\xb8\xad</body>")
        << QString::fromUtf8("\u2192 Go") << QString::fromUtf8("\u4e2d");
    // The body's four bytes are one character beyond U+FFFF, which a QString holds as two units.
    QTest::newRow("UTF-8 with a <meta charset> label")
        << QByteArray(
               "<meta charset='utf-8'><title>\xc3\x9c"
               "ber</title><body>\xf0\x9f\x94\xa5</body>")
        << QString::fromUtf8("\u00dcber") << QString::fromUtf8("\U0001F525");
    // Here C3 A9 is one character, as the whole file is valid UTF-8. In the first row E9 stands
    // before a space, which UTF-8 does not allow, and the expected text is Windows-1252.
    QTest::newRow("UTF-8 without label or mark")
        << QByteArray("<title>\xc3\xa9t\xc3\xa9</title><body>\xe2\x82\xac</body>")
        << QString::fromUtf8("\u00e9t\u00e9") << QString::fromUtf8("\u20ac");
    // The lone E9 in the title is not valid UTF-8, so the file is to be read as Windows-1252 and
    // the body's C3 A9 becomes two characters. Heeding the label in the comment would give one.
    QTest::newRow("a label in a comment counts for nothing")
        << QByteArray("<!-- <meta charset=\"utf-8\"> --><title>\xe9</title><body>\xc3\xa9</body>")
        << QString::fromUtf8("\u00e9") << QString::fromUtf8("\u00c3\u00a9");
    // The second byte of a character can be an ASCII one: 96 7B is a single character, though 7B
    // alone is a brace.
    QTest::newRow("Shift_JIS label")
        << QByteArray(
               "<meta http-equiv=content-type content=\"text/html;charset=Shift_JIS\">"
               "<title>\x93\xfa\x96\x7b</title><body>\x82\xa0</body>")
        << QString::fromUtf8("\u65e5\u672c") << QString::fromUtf8("\u3042");
    // In UTF-16 every ASCII character has a zero byte beside it, so a search for tags in the raw
    // bytes would find none.
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray("\xFF\xFE") +
               Utf16Le(QString::fromUtf8("<title>Hi</title><body>\u0416</body>"))
        << "Hi" << QString::fromUtf8("\u0416");
    // The line break and the two spaces in the title become one space. In the body tag, neither
    // the > nor the </body> within the quoted attribute may end anything, which leaves just X as
    // the body.
    QTest::newRow("upper-case tags full of attributes")
        << QByteArray(
               "<HTML><HEAD><TITLE LANG=en>A\r\n  B</TITLE></HEAD><BODY BGCOLOR=\"#fff\" "
               "onLoad=\"if (a > b) go('</body>')\">X</BODY></HTML>")
        << "A B"
        << "X";
    // Only the last </body> ends the body; the two before it are part of a script and of a
    // comment. With no title tag, the title comes out empty.
    QTest::newRow("</body> in a script string and in a comment")
        << QByteArray("<body><script>var s = \"</body>\";</script><!-- </body> -->Y</body>") << ""
        << "<script>var s = \"</body>\";</script><!-- </body> -->Y";
    // 20,007 characters without a line break, long enough for the box to hold the line in pieces.
    // Reading the box must give back one line.
    const QByteArray minified = "<p>" + QByteArray(20000, 'x') + "</p>";
    QTest::newRow("a minified page: the body one long line")
        << "<html><head><title>M</title></head><body>" + minified + "</body></html>"
        << "M" << QString::fromLatin1(minified);
    // A script's string may hold them; as line breaks they would end it.
    QTest::newRow("line and paragraph separators in a script")
        << QByteArray(
               "<title>S</title><body><script>var s = \"a\xe2\x80\xa8"
               "b\xe2\x80\xa9"
               "c\";</script>\r\n</body>")
        << "S" << QString::fromUtf8("<script>var s = \"a\u2028b\u2029c\";</script>\r\n");
    // Without body tags, the body is what stands between </head> and </html>, its line breaks
    // included.
    QTest::newRow("no body tags")
        << QByteArray("<html><head><title>T</title></head>\r\n<p>x</p>\r\n</html>") << "T"
        << "\r\n<p>x</p>\r\n";
  }
  void PageFilesByTable() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, body);
    const QString path = Write("page.htm", bytes);
    GoToStep(2);
    // No message means that the file was accepted.
    QCOMPARE(Open(ui->OpenSalesPageButton, path), QString());
    QCOMPARE(ui->SalesPageTitle->text(), title);
    // The box gives its lines back with LF, so Lines() turns them into the CR LF that the table's
    // bodies have.
    QCOMPARE(Lines(ui->SalesPageMemo), body);

    // The same file on step 4 fills the new page's boxes, and leaves the sales page's alone.
    ui->SalesPageTitle->setText("kept");
    GoToStep(4);
    QTest::mouseClick(ui->NewHTML, Qt::LeftButton);
    QCOMPARE(Open(ui->OpenNewHTMLButton, path), QString());
    QCOMPARE(ui->NewHTMLTitle->text(), title);
    QCOMPARE(Lines(ui->NewHTMLBody), body);
    QCOMPARE(ui->SalesPageTitle->text(), QString("kept"));
  }

  // The kind tells the test function how to make the file; the message is compared whole, with the
  // file's path put in for %1.
  void FilesThatAreNoPageByTable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // %1 stands for the file's path
    QTest::newRow("not HTML") << "text"
                              << "The file \"%1\" is not an HTML page.";
    QTest::newRow("a picture") << "binary"
                               << "The file \"%1\" is not an HTML page.";
    QTest::newRow("empty") << "empty"
                           << "The file \"%1\" is empty.";
    QTest::newRow("unreadable") << "unreadable"
                                << "Cannot read file \"%1\". Input/output error.";
    QTest::newRow("too large") << "large"
                               << "The file \"%1\" is larger than 256 MiB, too large for a page.";
    QTest::newRow("a device") << "device"
                              << "Cannot open file \"%1\". It is a device, not a regular file.";
  }
  void FilesThatAreNoPageByTable() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == "text") {
      path = Write("notes.htm", "Just a note, no markup.\r\n");
    } else if (kind == "binary") {
      // The size is passed because a literal alone would end at its first zero byte, after four
      // bytes.
      path = Write("banner.htm", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0<html>", 15));
    } else if (kind == "empty") {
      path = Write("empty.htm", "");
    } else if (kind == "unreadable") {
      path = "/proc/self/mem";  // opens, and every read of it fails, whoever runs the test
    } else if (kind == "device") {
      // Reads as an empty file, so the message also shows that the kind of file is looked at
      // before its contents: otherwise it would say that the file is empty.
      path = "/dev/null";
    } else {
      // Starts with a tag, so that the size is the only reason to refuse it.
      path = Write("large.htm", "<body>");
      QFile file(path);
      // 256 MiB is 268,435,456 bytes; one byte more is the smallest size that must be refused.
      QVERIFY(file.resize((qint64(256) << 20) + 1));  // sparse: takes no room on the disk
    }
    GoToStep(2);
    // Both boxes hold text beforehand, to show that a refused file changes neither of them.
    ui->SalesPageTitle->setText("typed title");
    ui->SalesPageMemo->setPlainText("typed body");
    QCOMPARE(Open(ui->OpenSalesPageButton, path), message.arg(path));
    QCOMPARE(ui->SalesPageTitle->text(), QString("typed title"));
    QCOMPARE(ui->SalesPageMemo->toPlainText(), QString("typed body"));
  }

  // Builds the page twice, once from a file and once from typed and pasted input, and expects the
  // same text on step 5.
  void OpenedPageGivesTheSamePageAsPasted() {
    const QByteArray body =
        "\r\n<h1>Offer \x96 today</h1>\r\n<p>\x80"
        "5</p>\r\n";
    const QString path =
        Write("offer.htm",
              "<html><head><title>My \x93Offer\x94</title></head><body>" + body + "</body></html>");
    GoToStep(2);
    QCOMPARE(Open(ui->OpenSalesPageButton, path), QString());
    GoToStep(5);
    const QString opened = ui->UnitedOutput->toPlainText();

    // Called by hand to start over with empty boxes within one test. The folder and the file go
    // with it, so only the text in `opened` is carried across. Qt Test calls cleanup() once more
    // at the end, for the second window.
    cleanup();
    init();
    GoToStep(2);
    test::TypeText(ui->SalesPageTitle, QString::fromUtf8("My \u201cOffer\u201d"));
    // The file's own frame without its title element, typed in because opening the file puts the
    // frame into this box. Without it the two pages would differ in their frames.
    QTest::keyClicks(ui->SalesPageHead, "<html><head></head><body>");
    GoToStep(3);
    // The same characters as the file's bytes 96 and 80, now as Unicode.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("\r\n<h1>Offer \u2013 today</h1>\r\n"
                          "<p>\u20ac5</p>\r\n"));
    QTest::mouseClick(ui->Button4, Qt::LeftButton);  // Paste from Clipboard
    GoToStep(5);
    QCOMPARE(ui->UnitedOutput->toPlainText(), opened);
  }

  // The page's doctype, attributes and head come with it, less the title and label the program
  // writes itself, and the finished page is built in them.
  void OpenedPageKeepsItsFrame() {
    const QString path =
        Write("angebot.htm",
              "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              "<title>Angebot</title>\r\n<link rel=\"stylesheet\" href=\"a.css\">\r\n</head>\r\n"
              "<body class=\"landing\">\r\n<p>Kaufen</p>\r\n</body>\r\n</html>\r\n");
    GoToStep(2);
    QCOMPARE(Open(ui->OpenSalesPageButton, path), QString());
    // The charset label and the title are gone together with the line breaks after them, so the
    // link element directly follows <head>. The box ends with the body tag; the line break after
    // that belongs to the body.
    const QString head =
        "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<link rel=\"stylesheet\" "
        "href=\"a.css\">\r\n</head>\r\n<body class=\"landing\">";
    QCOMPARE(Lines(ui->SalesPageHead), head);
    GoToStep(5);

    // The same page built straight from its inputs, without the window, to compare with what step
    // 5 shows.
    TPageInputs inputs;
    inputs.SalesPageTitle = "Angebot";
    inputs.SalesPageHead = head.toStdString();
    inputs.SalesPageMemo = "\r\n<p>Kaufen</p>\r\n";
    QCOMPARE(ReadBox(*ui->UnitedOutput), BuildPage(inputs));
    // The program's own label takes its place right after <head>, before the page's link element.
    // toPlainText() gives LF, hence no CR here.
    QVERIFY(ui->UnitedOutput->toPlainText().startsWith(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta content=\"text/html; "
        "charset=ISO-8859-1\""));
    QVERIFY(!ui->PageWarning->isVisible());
  }

  // A page that Valedix made brings back every input, on step 1, and makes the same page again.
  void MadePagesComeBackByTable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fromStep4");
    QTest::addColumn<bool>("sameBytes");     // step 5 gives the page's bytes back
    QTest::addColumn<QStringList>("boxes");  // message, title, head, body, new title, new body
    QTest::addColumn<bool>("newPage");
    QTest::addColumn<bool>("inPage");
    QTest::addColumn<QString>("note");

    TPageInputs same;
    // A line break, quotes and a closing script tag: text that cannot stand as it is in a script's
    // string, so it shows whether the message is both written and read back properly.
    same.DialogText = "Wait!\r\n\"Half\" price </script>";
    // The inputs are bytes, not Unicode: 96 and 80 are the Windows-1252 dash and euro sign,
    // expected below as U+2013 and U+20AC.
    same.SalesPageTitle = "Offer \x96 today";
    same.SalesPageMemo = "<p>Buy \x80 5</p>";
    TPageInputs other = same;
    other.NewHTML = true;
    other.NewHTMLTitle = "Stay";
    other.NewHTMLBody = "<p>Half price</p>";
    other.InPageMessage = true;
    other.InPage.Often = TInPageOptions::TOften::EveryView;
    other.InPage.Caption = "Got it";
    // Converted first and then given its own title, whose bytes are UTF-8 already; converting them
    // too would encode them twice.
    TPageInputs framed = InUtf8(same);
    framed.SalesPageHead = "<!DOCTYPE html>\r\n<html lang=\"ru\">\r\n<body class=\"x\">";
    // Eight bytes for four Cyrillic letters, which Windows-1252 does not have.
    framed.SalesPageTitle = "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0";
    // The boxes are read with LF between lines, although the input has CR LF.
    const QString message = "Wait!\n\"Half\" price </script>";
    const QString title = QString::fromUtf8("Offer \u2013 today");
    const QString body = QString::fromUtf8("<p>Buy \u20ac 5</p>");
    const QString found = "This page was made with Valedix: its message, its sales page";
    const QString sameNote = found + " (the same page behind the pop-up) are back in their boxes.";
    const QString newNote = found + " and the new page behind the pop-up are back in their boxes.";
    const auto bytes = [](const std::string& page) { return QByteArray::fromStdString(page); };

    QTest::newRow("same page, Windows-1252")
        << bytes(BuildPage(same)) << false << true << QStringList{message, title, "", body, "", ""}
        << false << false << sameNote;
    QTest::newRow("new page and the in-page box, opened on step 4")
        << bytes(BuildPage(other)) << true << true
        << QStringList{message, title, "", body, "Stay", "<p>Half price</p>"} << true << true
        << newNote;
    // The mark is added here, in front of what BuildPage() returns, so that the row's bytes are
    // those of a whole file and can be compared with the ones made on step 5.
    QTest::newRow("own frame, UTF-8")
        << bytes(std::string(kUtf8ByteOrderMark) + BuildPage(framed)) << false << true
        << QStringList{message,
                       QString::fromUtf8("\u0426\u0435\u043d\u0430"),
                       "<!DOCTYPE html>\n<html lang=\"ru\">\n<body class=\"x\">",
                       body,
                       "",
                       ""}
        << false << false << sameNote;
    QTest::newRow("the earlier form")
        << bytes(test::EarlierPage(other)) << false << false
        << QStringList{message, title, "", body, "Stay", "<p>Half price</p>"} << true << true
        << newNote;
    QTest::newRow("the in-page box of the version before")
        << bytes(BuildPage(other,
                           [](std::string_view name) {
                             // Swaps the template of the in-page box alone; every other name is
                             // loaded as usual.
                             return LoadTemplate(
                                 name == "INPAGE_MESSAGE" ? "INPAGE_MESSAGE_EARLIER_2" : name);
                           }))
        << false << false << QStringList{message, title, "", body, "Stay", "<p>Half price</p>"}
        << true << true << newNote;
    // The edit lies in the sales page, outside the message's script, so all the inputs come back,
    // the changed word among them, and the note mentions no change.
    QTest::newRow("a word changed by hand")
        << bytes(ReplaceFirst(BuildPage(same), "<p>Buy", "<p>Get")) << false << false
        << QStringList{message, title, "", QString::fromUtf8("<p>Get \u20ac 5</p>"), "", ""}
        << false << false << sameNote;
    // Only the message is lost: its box stays empty and the note says so, while the other boxes
    // and both options still come back.
    QTest::newRow("the message's script broken by hand")
        << bytes(ReplaceFirst(BuildPage(other), " -- Click CANCEL button Now!", "")) << false
        << false << QStringList{"", title, "", body, "Stay", "<p>Half price</p>"} << true << true
        << newNote + " It was changed by hand, and the pop-up message could not be read back.";
  }
  // Opens a made page from step 2 or 4, checks all that it brings back, then builds the page again
  // from those inputs on step 5.
  void MadePagesComeBackByTable() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromStep4);
    QFETCH(bool, sameBytes);
    QFETCH(QStringList, boxes);
    QFETCH(bool, newPage);
    QFETCH(bool, inPage);
    QFETCH(QString, note);
    const QString path = Write("made.htm", bytes);
    // Must be gone afterwards: the opened page replaces what the box held.
    ui->SalesPageMemo->SetPlainText("typed before");
    GoToStep(fromStep4 ? 4 : 2);
    if (fromStep4) QTest::mouseClick(ui->NewHTML, Qt::LeftButton);
    QCOMPARE(Open(fromStep4 ? ui->OpenNewHTMLButton : ui->OpenSalesPageButton, path), QString());

    // Step 1 holds the message, so the window goes there from whichever step the file was opened
    // on.
    QCOMPARE(m_form->CurrentStep(), 1);
    QCOMPARE(ui->MadePageNote->text(), note);
    QVERIFY(ui->MadePageNote->isVisible());
    // All of it shows, however many lines it takes.
    QVERIFY(ui->MadePageNote->height() >=
            ui->MadePageNote->heightForWidth(ui->MadePageNote->width()));
    const QStringList held = {BoxText(*ui->DialogText),    BoxText(*ui->SalesPageTitle),
                              BoxText(*ui->SalesPageHead), BoxText(*ui->SalesPageMemo),
                              BoxText(*ui->NewHTMLTitle),  BoxText(*ui->NewHTMLBody)};
    QCOMPARE(held, boxes);
    QCOMPARE(ui->NewHTML->isChecked(), newPage);
    QCOMPARE(ui->InPageMessage->isChecked(), inPage);

    GoToStep(5);
    QVERIFY(!ui->MadePageNote->isVisible());
    // No warning of the page check; the line may still say how the page is encoded.
    QVERIFY2(!ui->PageWarning->text().contains("pop-up"), qPrintable(ui->PageWarning->text()));
    // Turns the box's text into the bytes of a page file, so that encoding, mark and line breaks
    // are compared as well.
    const std::string page = PageFileBytes(BoxText(*ui->UnitedOutput));
    // False in the table means that the bytes are not compared, not that they have to differ.
    if (sameBytes) QCOMPARE(QByteArray::fromStdString(page), bytes);
    // One pop-up, whatever the page was.
    QCOMPARE(QByteArray::fromStdString(page).count("var PreventExitPop = false;"), 1);
  }

  void PreviewIsTheSavedPageOpenedInTheBrowser() {
    GoToStep(5);
    test::UrlCatcher catcher;
    // Sends file URLs to the catcher's Open slot instead of a browser. The handler is global and
    // points to a local object, so it is unset again before the checks, which may return early.
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    QTest::mouseClick(ui->PreviewButton, Qt::LeftButton);  // the page as built: its old preview
    // The page as edited in the box, line breaks and characters beyond ASCII included.
    ui->UnitedOutput->setPlainText(
        ui->UnitedOutput->toPlainText() +
        QString::fromUtf8("\n<p>caf\u00e9 \u20ac \u201cedited\u201d</p>"));
    QTest::mouseClick(ui->PreviewButton, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");

    // A new file each time, in the user's own folder, and the one before removed.
    QCOMPARE(catcher.opened.size(), 2);
    const QString preview = catcher.opened[1].toLocalFile();
    QVERIFY(catcher.opened[0].toLocalFile() != preview);
    QCOMPARE(QFileInfo(preview).absolutePath(), m_folder->filePath("cache/valedix/preview"));
    // Hidden files are listed too, so that a leftover of any name would show.
    QCOMPARE(QDir(QFileInfo(preview).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(preview).fileName()});
    // In Qt's flags 0x0070 is the group and 0x0007 everyone else; neither may have any right to
    // the folder.
    QCOMPARE((QFileInfo(QFileInfo(preview).absolutePath()).permissions() & 0x0077).toInt(), 0);

    m_form->SaveHtmDialog().setOption(QFileDialog::DontUseNativeDialog);
    const QString saved = m_folder->filePath("saved.htm");
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(saved);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);  // Save to HTM file...
    const QByteArray savedBytes = ReadFile(saved);
    // The characters beyond ASCII are saved as Windows-1252 bytes (E9, 80, 93, 94), and the box's
    // LF as CR LF.
    QVERIFY(
        savedBytes.endsWith("\r\n<p>caf\xe9 \x80 \x93"
                            "edited\x94</p>"));
    QCOMPARE(ReadFile(preview), savedBytes);
  }

  // A link planted in the cache folder, by another user where the cache folder is shared: the
  // preview never writes through it, and what it points to stays as it was.
  void PreviewRefusesPlantedLinks_data() {
    QTest::addColumn<QString>("link");     // made in the cache folder, to the victim
    QTest::addColumn<QString>("message");  // %1 stands for the cache folder
    QTest::newRow("the preview folder a link")
        << "valedix/preview"
        << "Cannot create folder \"%1/valedix/preview\". It is a link, and the preview is not "
           "written through links.";
    QTest::newRow("the program's folder a link")
        << "valedix"
        << "Cannot create folder \"%1/valedix\". It is a link, and the preview is not written "
           "through links.";
    // No message is expected: the link is at a path that the preview does not write to, so the
    // preview opens as usual.
    QTest::newRow("the old preview file a link") << "valedix/preview.htm"
                                                 << "";
  }
  void PreviewRefusesPlantedLinks() {
    QFETCH(QString, link);
    QFETCH(QString, message);
    const QString cache = m_folder->filePath("cache");
    const QString victim = m_folder->filePath("victim");
    QVERIFY(QDir().mkpath(victim));
    // A hidden file with known contents, to show both a write into the linked folder and one
    // through a link to the file itself.
    WriteFile(victim + "/.profile", "mine");
    // Makes only the folders above the link, as the link itself must take the last name: for
    // "valedix/preview" that is cache/valedix.
    QVERIFY(QDir().mkpath(QFileInfo(cache + "/" + link).absolutePath()));
    QVERIFY(QFile::link(link.endsWith(".htm") ? victim + "/.profile" : victim, cache + "/" + link));

    GoToStep(5);
    test::UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    const test::MessageWatch watch;
    QTest::mouseClick(ui->PreviewButton, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    // arg() warns when a string has no %1, so the empty message is compared without it.
    QCOMPARE(watch.text, message.isEmpty() ? message : message.arg(cache));
    // Anything written through the link would be listed here beside .profile.
    QCOMPARE(QDir(victim).entryList(QDir::Files | QDir::Hidden), QStringList{".profile"});
    QCOMPARE(ReadFile(victim + "/.profile"), QByteArray("mine"));
    if (message.isEmpty()) {
      QCOMPARE(catcher.opened.size(), 1);
      QVERIFY(catcher.opened[0].toLocalFile().startsWith(cache + "/valedix/preview/"));
    } else {
      // After a refusal nothing may be opened either.
      QVERIFY(catcher.opened.isEmpty());
    }
  }

  // The XDG rules say to ignore a relative XDG_CACHE_HOME: the preview goes to ~/.cache.
  void PreviewIgnoresARelativeCacheHome() {
    // Kept because HOME belongs to the whole process, and init() does not set it.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_folder->filePath("home")));
    // Need not be put back: init() sets it again before the next test.
    qputenv("XDG_CACHE_HOME", "relative/cache");
    GoToStep(5);
    test::UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    const test::MessageWatch watch;
    QTest::mouseClick(ui->PreviewButton, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    // Restored before the first check, since a failed check returns at once and would leave the
    // changed HOME to the tests after it.
    qputenv("HOME", home);
    QCOMPARE(watch.text, QString());
    QCOMPARE(catcher.opened.size(), 1);
    // The folder "home" was never made, so the preview has to create the whole path below it.
    QVERIFY(catcher.opened[0].toLocalFile().startsWith(
        m_folder->filePath("home/.cache/valedix/preview/")));
    QVERIFY(QFileInfo::exists(catcher.opened[0].toLocalFile()));
  }

  void PreviewFailureSaysWhy() {
    // A file where the preview's folder should be.
    QDir().mkpath(m_folder->filePath("cache"));
    // A plain file under the name of the program's cache folder, so that the folder cannot be
    // made, whoever runs the test.
    WriteFile(m_folder->filePath("cache/valedix"), "in the way");
    GoToStep(5);
    const test::MessageWatch watch;
    QTest::mouseClick(ui->PreviewButton, Qt::LeftButton);
    // The message names the folder that could not be made, not the preview folder below it, and
    // ends with the system's reason.
    QCOMPARE(watch.text, "Cannot create folder \"" + m_folder->filePath("cache/valedix") +
                             "\". Not a directory.");
  }
};

// The .moc file included after this holds the class's meta-object code, which has to be compiled
// here because the class is defined in a .cpp file.
QTEST_MAIN(PageFileTest)
#include "PageFileTest.moc"
