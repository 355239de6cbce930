#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/ui/TestFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/XServer.h"
#include "ui/KeptWork.h"
#include "ui/PageFile.h"

using namespace valedix;
using valedix::test::ReadFile;
using valedix::test::WriteFile;

namespace {

// A sales page as a user keeps it on disk, with a head of its own.
const QByteArray kPageFile =
    "<!DOCTYPE html>\r\n<html><head><meta charset=utf-8><title>Spring offer</title>\r\n"
    "<link rel=stylesheet href=s.css></head>\r\n<body class=offer>\r\n<p>Buy \xC3\xA9t\xC3\xA9 "
    "now</p>\r\n</body></html>\r\n";

// Drops `data` at `pos` of the window as Qt delivers a drop: to the deepest widget under the
// point that takes drops.
void DropAt(QWidget& window, QPoint pos, QMimeData* data) {
  QWidget* target = window.childAt(pos);
  while (target && !target->acceptDrops()) target = target->parentWidget();
  QVERIFY2(target, "nothing under the point takes drops");
  const QPointF at = target->mapFrom(&window, QPointF(pos));
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

QPoint CentreOf(QWidget& window, QWidget* control) {
  return control->mapTo(&window, control->rect().center());
}

#ifndef Q_OS_WIN
// --- A desktop session ---------------------------------------------------------------------------
// The program in a session of xsm, X.Org's session manager, on an X server of its own and with a
// home folder of its own. xsm starts the program from the home folder's .xsmstartup, and ends the
// session over XSMP, the X session management protocol: it asks each program to save, then to
// die; a session started again starts each program by the command it left. The test drives xsm's
// window with xdotool, as a user would.
class TXsmSession {
 public:
  explicit TXsmSession(const QString& home)
      : m_home(home), m_server(new test::TXServer({1280, 1024})) {}
  ~TXsmSession() {
    // The X server's end ends the session's programs, wherever the test stopped.
    m_server.reset();
    if (!m_manager.waitForFinished(5000)) m_manager.kill();
  }
  bool Started() const { return m_server->Started(); }

  // Starts xsm with these arguments: the default session from .xsmstartup, or a saved one.
  bool Start(const QStringList& arguments) {
    m_manager.setProcessEnvironment(Environment());
    m_manager.start("xsm", arguments);
    return m_manager.waitForStarted(10000);
  }
  // Waits for xsm to end, as it does once every program of a session that it ends is gone.
  bool WaitForEnd() { return m_manager.waitForFinished(30000); }

  // The shown window whose title matches, waited for; empty when none shows.
  QString ShownWindow(const QString& title, int waitMs = 20000) const {
    return test::ShownWindow(Environment(), title, waitMs);
  }

  // Clicks at `at` in the window and types at the end of what is there.
  void TypeInto(const QString& window, QPoint at, const QString& text) const {
    Run("xdotool",
        {"windowfocus", "--sync", window, "mousemove", "--window", window, QString::number(at.x()),
         QString::number(at.y()), "click", "1", "key", "ctrl+End", "type", "--delay", "20", text});
  }
  // What the box at `at` in the window holds, copied to the clipboard as a user copies it.
  QString CopyFrom(const QString& window, QPoint at) const {
    Run("xdotool",
        {"windowfocus", "--sync", window, "mousemove", "--window", window, QString::number(at.x()),
         QString::number(at.y()), "click", "1", "key", "ctrl+a", "ctrl+c"});
    return QString::fromUtf8(Run("xclip", {"-o", "-selection", "clipboard"}));
  }

  // Saves the session as xsm's buttons do: Checkpoint, or Shutdown and With Checkpoint, which ends
  // it. The session is given `name` where it has none yet.
  bool Save(bool shutdown, const QString& name = QString()) const {
    const QString xsm = ShownWindow("^xsm: ");
    if (xsm.isEmpty()) return false;
    // Client List and Session Log above; Checkpoint and Shutdown below them.
    const QList<QRect> buttons = Inside(xsm);
    if (buttons.size() < 4) return false;
    if (shutdown) {
      // Shutdown opens its menu while held; With Checkpoint is its first entry, under the button.
      const QRect button = Lowest(buttons, false);
      const QPoint entry = button.bottomLeft() + QPoint(20, button.height() / 2 + 4);
      Run("xdotool",
          {"mousemove", QString::number(button.center().x()), QString::number(button.center().y()),
           "mousedown", "1", "sleep", "0.5", "mousemove", QString::number(entry.x()),
           QString::number(entry.y()), "sleep", "0.3", "mouseup", "1"});
    } else {
      Click(Lowest(buttons, true).center());
    }
    // Its dialog: the session's name at the top right, its own button at the bottom left.
    const QString dialog = ShownWindow(shutdown ? "^Shutdown$" : "^Checkpoint$");
    if (dialog.isEmpty()) return false;
    const QList<QRect> fields = Inside(dialog);
    if (fields.isEmpty()) return false;
    if (!name.isEmpty()) {
      const QRect nameField = *std::min_element(fields.begin(), fields.end(), [](auto a, auto b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() > b.x();
      });
      Run("xdotool", {"windowfocus", "--sync", dialog});
      Click(nameField.center());
      Run("xdotool", {"type", name});
    }
    Click(Lowest(fields, true).center());
    return true;
  }

 private:
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_server->Display());
    env.insert("HOME", m_home);
    env.insert("XDG_CONFIG_HOME", QDir(m_home).filePath(".config"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("SESSION_MANAGER");
    env.remove("SM_SAVE_DIR");
    return env;
  }
  QByteArray Run(const QString& program, const QStringList& arguments) const {
    return test::RunToEnd(Environment(), program, arguments);
  }
  void Click(QPoint at) const {
    Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }
  // The windows inside a window, on the screen, as xwininfo lists them; the ones as large as it
  // (the form that holds the rest) left out.
  QList<QRect> Inside(const QString& window) const {
    const QRegularExpression line("(\\d+)x(\\d+)[+-]\\d+[+-]\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)");
    QList<QRect> inside;
    for (const QByteArray& text : Run("xwininfo", {"-tree", "-id", window}).split('\n')) {
      const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
      if (!m.hasMatch()) continue;
      inside.append(QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                          m.captured(2).toInt()));
    }
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    const int largest =
        inside.isEmpty()
            ? 0
            : area(*std::max_element(inside.begin(), inside.end(),
                                     [&](auto a, auto b) { return area(a) < area(b); }));
    inside.removeIf([&](const QRect& r) { return area(r) == largest; });
    return inside;
  }
  // Of the lowest row, the leftmost or the rightmost.
  static QRect Lowest(const QList<QRect>& windows, bool leftmost) {
    return *std::max_element(windows.begin(), windows.end(), [leftmost](auto a, auto b) {
      if (a.y() != b.y()) return a.y() < b.y();
      return leftmost ? a.x() > b.x() : a.x() < b.x();
    });
  }

  const QString m_home;
  std::unique_ptr<test::TXServer> m_server;
  QProcess m_manager;
};
#endif

}  // namespace

// What a user does with the window, and what is on disk and on screen afterwards: nothing typed
// or saved is lost, and the window answers the keyboard, the mouse and the desktop as desktop
// programs do. Each row starts with a fresh window, fresh settings and a Documents folder of its
// own, in a home folder of the test's.
class DesktopConventionsTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_home;
  QString m_documents;
  QString m_keptWork;  // where the window keeps its work

  QString PageFile(const QString& name = "offer.htm") {
    const QString path = QDir(m_home->path()).filePath(name);
    WriteFile(path, kPageFile);
    return path;
  }

  void ClickNext(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(ui->NextButton, Qt::LeftButton);
  }
  void ClickBack(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(ui->BackButton, Qt::LeftButton);
  }
  // Answers the next message box with the button of this caption, noting its text.
  void Answer(const QString& caption, QString* text = nullptr) {
    test::WhenModal<QMessageBox>([caption, text](QMessageBox* box) {
      if (text) *text = box->text();
      test::Click(box, caption);
    });
  }
  // Notes the folder the next file dialog opens in, and cancels it.
  static void NoteFolderAndCancel(QString* folder) {
    test::WhenModal<QFileDialog>([folder](QFileDialog* dialog) {
      *folder = dialog->directory().absolutePath();
      dialog->reject();
    });
  }

 private slots:
  void initTestCase() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
#ifdef Q_OS_WIN
    // The shell says where Documents is; the dialogs only look into it.
    m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(m_documents));
#else
    qputenv("HOME", m_home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(m_home->path()).filePath(".config").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    m_documents = QDir(m_home->path()).filePath("Documents");
    QVERIFY(QDir().mkpath(m_documents));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_documents);
#endif
  }
  void init() {
    MainWindowTestBase::init();
    m_keptWork = QDir(m_windows->settings.path()).filePath("KeptWork.dat");
    m_form->KeepWorkIn(m_keptWork);
    // The widget dialogs behave the same on every desktop and can be answered by the test.
    m_form->SaveHtmDialog().setOption(QFileDialog::DontUseNativeDialog);
    m_form->OpenPageDialog().setOption(QFileDialog::DontUseNativeDialog);
  }

  // --- Nothing is lost ---

  void SavingOverAFileAsksAndNoKeepsIt() {
    const QString path = QDir(m_home->path()).filePath("index.htm");
    WriteFile(path, "my own page");
    ClickNext(4);
    QString asked;
    Answer("&No", &asked);
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
      dialog->reject();
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    QVERIFY2(asked.contains("index.htm already exists"), qPrintable(asked));
    QCOMPARE(ReadFile(path), QByteArray("my own page"));
  }

  void ClosingKeepsTheWorkAndTheNextStartBringsItBack() {
    QTest::keyClicks(ui->DialogText, "Wait!");
    ClickNext();
    QTest::keyClicks(ui->SalesPageTitle, "Offer");
    ClickNext();
    QTest::keyClicks(ui->SalesPageMemo, "<p>Buy</p>");
    QVERIFY(m_form->close());
    QVERIFY(QFileInfo::exists(m_keptWork));

    TMainForm next;
    next.KeepWorkIn(m_keptWork);
    const test::MainFormControls shown(next);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.CurrentStep(), 3);
    QCOMPARE(shown.DialogText->Text(), QString("Wait!"));
    QCOMPARE(shown.SalesPageTitle->text(), QString("Offer"));
    QCOMPARE(shown.SalesPageMemo->Text(), QString("<p>Buy</p>"));
    auto* startAfresh = next.findChild<QPushButton*>("StartAfreshButton");
    QVERIFY(startAfresh && !startAfresh->isHidden());

    // Start afresh, once the user says so, empties every box, forgets the kept work and stays.
    Answer("&Yes");
    QTest::mouseClick(startAfresh, Qt::LeftButton);
    QCOMPARE(next.CurrentStep(), 1);
    QCOMPARE(shown.DialogText->Text(), QString());
    QCOMPARE(shown.SalesPageTitle->text(), QString());
    QCOMPARE(shown.SalesPageMemo->Text(), QString());
    QVERIFY(startAfresh->isHidden());
    QVERIFY(!QFileInfo::exists(m_keptWork));
  }

  void AnEditedFinishedPageComesBackEditedAtTheNextStart() {
    QTest::keyClicks(ui->DialogText, "Wait!");
    ClickNext(4);
    ui->UnitedOutput->moveCursor(QTextCursor::End);
    QTest::keyClicks(ui->UnitedOutput, "<!-- mine -->");
    const QString edited = ui->UnitedOutput->Text();
    ClickBack(2);
    QVERIFY(m_form->close());

    TMainForm next;
    next.KeepWorkIn(m_keptWork);
    const test::MainFormControls shown(next);
    QCOMPARE(next.CurrentStep(), 3);
    QTest::mouseClick(shown.NextButton, Qt::LeftButton);
    QTest::mouseClick(shown.NextButton, Qt::LeftButton);
    QCOMPARE(shown.UnitedOutput->Text(), edited);
  }

  void AnEmptyWindowKeepsNothing() {
    ClickNext(2);
    QVERIFY(m_form->close());
    QVERIFY(!QFileInfo::exists(m_keptWork));
    TMainForm next;
    next.KeepWorkIn(m_keptWork);
    QCOMPARE(next.CurrentStep(), 1);
    QVERIFY(!next.findChild<QPushButton*>("StartAfreshButton"));
  }

  // Back and Next again keep the edits while the boxes are as they were; with a box changed the
  // user chooses between the edits and the page built anew.
  void StepFiveEditsAreKeptOrAskedAbout_data() {
    QTest::addColumn<bool>("changeABox");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("editsStay");
    QTest::newRow("no box changed: kept, nothing asked") << false << QString() << true;
    QTest::newRow("a box changed, Keep my edits") << true << "&Keep my edits" << true;
    QTest::newRow("a box changed, Replace my edits") << true << "&Replace my edits" << false;
  }
  void StepFiveEditsAreKeptOrAskedAbout() {
    QFETCH(bool, changeABox);
    QFETCH(QString, answer);
    QFETCH(bool, editsStay);
    QTest::keyClicks(ui->DialogText, "Wait!");
    ClickNext(4);
    ui->UnitedOutput->moveCursor(QTextCursor::End);
    QTest::keyClicks(ui->UnitedOutput, "<!-- mine -->");
    const QString edited = ui->UnitedOutput->Text();
    ClickBack(4);
    if (changeABox) QTest::keyClicks(ui->DialogText, " Really?");
    QString asked;
    if (!answer.isEmpty()) Answer(answer, &asked);
    ClickNext(4);
    QCOMPARE(asked.isEmpty(), answer.isEmpty());
    QCOMPARE(ui->UnitedOutput->Text() == edited, editsStay);
    QCOMPARE(ui->UnitedOutput->Text().contains("Really?"), !editsStay);
  }

  // A page file dropped on the window fills the boxes as Open page file... does: what ReadPageFile
  // takes out of it, title, head and body.
  void DroppedPageFileIsReadAsOpenReadsIt_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("onto");
    QTest::newRow("on the title box") << 2 << "SalesPageTitle";
    QTest::newRow("on the head box") << 2 << "SalesPageHead";
    QTest::newRow("on step 2's label") << 2 << "Label8";
    QTest::newRow("on the body box") << 3 << "SalesPageMemo";
    QTest::newRow("on step 4: the new page") << 4 << "Label4";
    QTest::newRow("on step 4's body box") << 4 << "NewHTMLBody";
  }
  void DroppedPageFileIsReadAsOpenReadsIt() {
    QFETCH(int, step);
    QFETCH(QString, onto);
    const QString path = PageFile();
    const TPageFile page = ReadPageFile(path);
    ClickNext(step - 1);
    if (onto == "NewHTMLBody") QTest::mouseClick(ui->NewHTML, Qt::LeftButton);  // shows the box
    auto* control = m_form->findChild<QWidget*>(onto);
    QVERIFY(control && control->isVisible());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());  // as file managers send it too
    DropAt(*m_form, CentreOf(*m_form, control), &data);
    QVERIFY(!page.title.isEmpty() && !page.body.isEmpty());
    if (step == 4) {
      QVERIFY(ui->NewHTML->isChecked());
      QCOMPARE(ui->NewHTMLTitle->text(), page.title);
      QCOMPARE(ui->NewHTMLBody->Text(), QString(page.body).replace("\r\n", "\n"));
      QCOMPARE(ui->SalesPageTitle->text(), QString());
    } else {
      QCOMPARE(ui->SalesPageTitle->text(), page.title);
      QCOMPARE(ui->SalesPageHead->Text(), QString(page.head).replace("\r\n", "\n"));
      QCOMPARE(ui->SalesPageMemo->Text(), QString(page.body).replace("\r\n", "\n"));
    }
  }

  void DroppedTextGoesInAsText() {
    ClickNext();
    QMimeData data;
    data.setText("Dropped words");
    DropAt(*m_form, CentreOf(*m_form, ui->SalesPageTitle), &data);
    QCOMPARE(ui->SalesPageTitle->text(), QString("Dropped words"));
    QCOMPARE(ui->SalesPageMemo->Text(), QString());
  }

  // The end of the desktop session keeps the work, without a close, and the next session brings it
  // back: xsm's checkpoint has the program keep what was typed while its window stays open; ending
  // the session (Shutdown, With Checkpoint) keeps what was typed since, and the session started
  // again starts the program by the command it gave xsm, with the work in its box.
  void TheSessionsEndKeepsTheWorkAndTheNextSessionBringsItBack() {
#ifdef Q_OS_WIN
    QSKIP("X11's session management; Windows ends a session by messages to the windows");
#else
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteFile(home.filePath(".xsmstartup"), VALEDIX_PROGRAM "\n");
    const QString kept = home.filePath(".config/Valedix/KeptWork.dat");
    const auto keptText = [&kept] {
      const std::optional<TKeptWork> work = KeptWork(kept);
      return work ? work->dialogText : QString("<nothing kept>");
    };
    const QPoint box = CentreOf(*m_form, ui->DialogText);

    TXsmSession session(home.path());
    QVERIFY2(session.Started(), "Xvfb did not start");
    QVERIFY2(session.Start({}), "xsm did not start");
    const QString window = session.ShownWindow("^Valedix$");
    QVERIFY2(!window.isEmpty(), "xsm did not start the program");
    session.TypeInto(window, box, "Wait!");
    QVERIFY2(session.Save(false, "valedix"), "no checkpoint through xsm's window");
    QTRY_COMPARE_WITH_TIMEOUT(keptText(), QString("Wait!"), 15000);
    QCOMPARE(session.ShownWindow("^Valedix$", 0), window);

    session.TypeInto(window, box, " Really?");
    QVERIFY2(session.Save(true), "no shutdown through xsm's window");
    QVERIFY2(session.WaitForEnd(), "the session did not end");
    QCOMPARE(keptText(), QString("Wait! Really?"));

    QVERIFY2(session.Start({"-session", "valedix"}), "xsm did not start again");
    const QString again = session.ShownWindow("^Valedix$");
    QVERIFY2(!again.isEmpty(), "the session did not start the program again");
    QTRY_COMPARE_WITH_TIMEOUT(session.CopyFrom(again, box), QString("Wait! Really?"), 10000);
#endif
  }

  // --- Conventions ---

  // The dialogs open in Documents on the first run, then where a file was last saved or opened,
  // in the next run too.
  void DialogsStartInDocumentsThenInTheLastFolderUsed() {
    const QString folder = QDir(m_home->path()).filePath("site");
    QVERIFY(QDir().mkpath(folder));
    QString opened;
    NoteFolderAndCancel(&opened);
    ClickNext();
    QTest::mouseClick(ui->OpenSalesPageButton, Qt::LeftButton);
    QCOMPARE(opened, m_documents);
    ClickNext(3);
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      opened = dialog->directory().absolutePath();
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QDir(folder).filePath("offer.htm"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    QCOMPARE(opened, m_documents);
    QVERIFY(QFileInfo::exists(QDir(folder).filePath("offer.htm")));

    TMainForm next;  // the next run, with the same settings
    const test::MainFormControls shown(next);
    next.OpenPageDialog().setOption(QFileDialog::DontUseNativeDialog);
    next.SaveHtmDialog().setOption(QFileDialog::DontUseNativeDialog);
    NoteFolderAndCancel(&opened);
    QTest::mouseClick(shown.OpenSalesPageButton, Qt::LeftButton);
    QCOMPARE(opened, folder);
    NoteFolderAndCancel(&opened);
    QTest::mouseClick(shown.Button5, Qt::LeftButton);
    QCOMPARE(opened, folder);
  }

  // Entering a step puts the focus in its first box, where typing goes.
  void EnteringAStepFocusesItsFirstBox_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("focused");
    QTest::newRow("step 2") << 2 << "SalesPageTitle";
    QTest::newRow("step 3") << 3 << "SalesPageMemo";
    QTest::newRow("step 4") << 4 << "SameHTML";
    QTest::newRow("step 5: the finished page") << 5 << "UnitedOutput";
    QTest::newRow("back at step 1") << 1 << "DialogText";
  }
  void EnteringAStepFocusesItsFirstBox() {
    QFETCH(int, step);
    QFETCH(QString, focused);
    ClickNext(step == 1 ? 1 : step - 1);
    if (step == 1) ClickBack();
    QCOMPARE(m_form->CurrentStep(), step);
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
  }

  void EnterPressesTheFocusedButtonAndAltMovesThroughTheSteps() {
    QTest::keyClicks(ui->DialogText, "Wait!");
    ui->NextButton->setFocus();
    QTest::keyClick(ui->NextButton, Qt::Key_Return);
    QCOMPARE(m_form->CurrentStep(), 2);
    // A mnemonic clicks its button as a short press, which lets go a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(m_form->CurrentStep(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(m_form->CurrentStep(), 2);
    ClickNext(2);
    QCOMPARE(ui->NextButton->text(), QString("&Produce >"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(m_form->CurrentStep(), 5);
    // Enter on a button of a step: Copy to Clipboard.
    QGuiApplication::clipboard()->clear();
    ui->Button2->setFocus();
    QTest::keyClick(ui->Button2, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains("Wait!"));
  }

  // A name typed into the save dialog, with the completer's list of matching names up, and
  // Enter: the list goes with the dialog, and no pop-up is left to take the next click.
  void FileDialogCompletionClosesWithTheDialog() {
    const QString folder = QDir(m_home->path()).filePath("completion");
    QVERIFY(QDir().mkpath(folder));
    WriteFile(QDir(folder).filePath("offer-old.htm"), "old");
    ClickNext(4);
    bool listWasUp = false;
    test::WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      name->setFocus();
      struct Closes {  // whatever fails here, the dialog goes, and the test goes on
        QFileDialog* dialog;
        ~Closes() {
          if (dialog->isVisible()) dialog->reject();
        }
      } closes{dialog};
      QTest::qWait(300);  // the folder is read on a thread of the dialog's
      QTest::keyClicks(name, "offer");
      QTRY_VERIFY(name->completer() && name->completer()->popup()->isVisible());
      listWasUp = true;
      QTest::keyClick(name->completer()->popup(), Qt::Key_Return);
    });
    QTest::mouseClick(ui->Button5, Qt::LeftButton);
    QVERIFY(listWasUp);
    QVERIFY(QFileInfo::exists(QDir(folder).filePath("offer.htm")));
    QVERIFY(!m_form->SaveHtmDialog().isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  // The About box opens over the main window, wherever that stands on the screen.
  void AboutBoxOpensOverTheMainWindow() {
    m_form->move(40, 30);
    QPoint centre;
    test::WhenModal<TAboutBox>([&](TAboutBox* box) {
      centre = box->frameGeometry().center();
      box->accept();
    });
    QTest::mouseClick(ui->Button9, Qt::LeftButton);
    const QPoint offCentre = centre - m_form->frameGeometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
  }
};

QTEST_MAIN(DesktopConventionsTest)
#include "DesktopConventionsTest.moc"
