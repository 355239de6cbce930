#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "tests/ui/DesignedControls.h"
#include "ui/AboutBox.h"
#include "ui/MainForm.h"

namespace valedix::test {

// Answers each message box shown while it lives, as a user would, and keeps the last one's text.
// Unlike a one-shot wait, it cannot outlive a click that showed no message.
class MessageWatch {
 public:
  MessageWatch() {
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      text = box->text();
      box->accept();
    });
    m_poll.start(10);
  }
  QString text;

 private:
  QTimer m_poll;
};

// Acts on the next modal window of type T (message box, file dialog, About box) once it is up
// and has the keyboard, the way a user would answer it; the test itself is blocked inside that
// window's loop meanwhile. Until the window is active its file dialog's name box has no focus,
// and a name set there then loses to the file the dialog has selected in its list.
template <typename T>
void WhenModal(std::function<void(T*)> act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
    T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start(10);
}

// Types the text as key presses; characters beyond ASCII arrive as a keyboard layout sends them.
inline void TypeText(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      const qsizetype length = c.isHighSurrogate() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                          Qt::NoModifier);
      i += length - 1;
    }
  }
}

// Clicks the button of a message box that has this caption.
inline void Click(QMessageBox* box, const QString& caption) {
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == caption) {
      button->click();
      return;
    }
  }
  QFAIL(qPrintable("no button \"" + caption + "\" in \"" + box->text() + "\""));
}

// The program's settings (the folders its dialogs start in) go to `folder`, never to the user's.
inline void UseSettingsIn(const QString& folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The program's window, as the program makes it; everything else belongs to it. Its settings
// start empty, in a folder of their own.
class ProgramWindows {
 public:
  ProgramWindows() : mainForm((UseSettingsIn(settings.path()), std::make_unique<TMainForm>())) {}
  bool Show() {
    mainForm->show();
    mainForm->activateWindow();
    return QTest::qWaitForWindowActive(mainForm.get());
  }

  QTemporaryDir settings;  // before the window, which reads them
  std::unique_ptr<TMainForm> mainForm;
};

// Base of the tests that drive the shown main window; every test starts with fresh windows.
class MainWindowTestBase : public QObject {
  Q_OBJECT

 protected:
  void GoToStep(int step) {
    auto* next = m_form->findChild<QPushButton*>("NextButton");
    while (m_form->CurrentStep() < step) QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(m_form->CurrentStep(), step);
  }

  std::unique_ptr<ProgramWindows> m_windows;
  TMainForm* m_form = nullptr;
  std::unique_ptr<MainFormControls> ui;
  // False for a test of the window as it builds each step's controls on the step's first showing;
  // `ui`, which has them all built at once, is then not made.
  bool m_allStepsBuilt = true;

 protected slots:
  void init() {
    m_windows = std::make_unique<ProgramWindows>();
    m_form = m_windows->mainForm.get();
    if (m_allStepsBuilt) ui = std::make_unique<MainFormControls>(*m_form);
    QVERIFY(m_windows->Show());
  }
  void cleanup() {
    ui.reset();
    m_form = nullptr;
    m_windows.reset();
  }
};

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

}  // namespace valedix::test
