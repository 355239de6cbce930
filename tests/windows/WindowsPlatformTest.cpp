// What the program asks of Windows itself, on Qt's Windows platform under Wine with a display.
#include <windows.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtTest>
#include <string>

#include "ui/AboutBox.h"
#include "ui/MainForm.h"
#include "ui/OpenURL.h"

namespace valedix::test {

class WindowsPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  // Both windows have a single-line frame that the user cannot drag to resize, and neither can
  // be maximised; only the main window can be minimised.
  void WindowsHaveAFixedFrameWithoutMaximiseBox_data() {
    QTest::addColumn<bool>("aboutBox");
    QTest::addColumn<bool>("minimiseBox");
    QTest::newRow("main window") << false << true;
    QTest::newRow("About box") << true << false;
  }
  void WindowsHaveAFixedFrameWithoutMaximiseBox() {
    QFETCH(bool, aboutBox);
    QFETCH(bool, minimiseBox);
    TMainForm form;
    QWidget* window = aboutBox ? static_cast<QWidget*>(&form.AboutBox()) : &form;
    const LONG_PTR style = GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_STYLE);
    QCOMPARE(style & WS_THICKFRAME, 0);
    QCOMPARE(style & WS_MAXIMIZEBOX, 0);
    QCOMPARE(style & WS_CAPTION, LONG_PTR(WS_CAPTION));
    QCOMPARE(style & WS_SYSMENU, LONG_PTR(WS_SYSMENU));
    QCOMPARE((style & WS_MINIMIZEBOX) != 0, minimiseBox);
  }

  // The shell starts what the address names (here a program that reports its show command, as a
  // browser would be started) maximised; the address is taken up to its first zero, as a link
  // setting's slot holds it.
  void OpenURLAsksTheShellForAMaximisedWindow() {
    const QString probe = QDir::toNativeSeparators("Z:" VALEDIX_SHOW_PROBE);
    QFile::remove(probe + ".shown");
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    std::string slot = probe.toStdString();
    slot.append(5, '\0');
    OpenURL(&owner, slot);

    QFile shown(probe + ".shown");
    QTRY_VERIFY_WITH_TIMEOUT(shown.exists() && shown.size() > 0, 30000);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    QCOMPARE(shown.readAll(), QByteArray("1 " + QByteArray::number(SW_SHOWMAXIMIZED)));
  }
};

}  // namespace valedix::test

QTEST_MAIN(valedix::test::WindowsPlatformTest)
#include "WindowsPlatformTest.moc"
