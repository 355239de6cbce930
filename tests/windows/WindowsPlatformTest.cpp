// What the program asks of Windows itself, on Qt's Windows platform under Wine with a display.
#include <windows.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtTest>
#include <string>

#include "ui/OpenURL.h"

namespace valedix::test {

class WindowsPlatformTest : public QObject {
  Q_OBJECT

 private slots:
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
