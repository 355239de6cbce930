#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace valedix::test {

// An X server of the tests' own (Xvfb) with one screen of the given size, ended with the object.
// It keeps the root window's properties between clients (a work area set on it stays).
class TXServer {
 public:
  explicit TXServer(QSize size) {
    m_server.start(QStandardPaths::findExecutable("Xvfb"),
                   {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                    QString("%1x%2x24").arg(size.width()).arg(size.height())});
    QByteArray number;
    while (!number.endsWith('\n') && m_server.waitForReadyRead(10000)) {
      number += m_server.readAllStandardOutput();
    }
    m_display = ":" + QString::fromLatin1(number.trimmed());
  }
  ~TXServer() {
    m_server.terminate();
    m_server.waitForFinished(5000);
  }
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  bool Started() const { return m_display.size() > 1; }
  QString Display() const { return m_display; }

 private:
  QProcess m_server;
  QString m_display;
};

// Runs a program (an X client: xprop, xwininfo, xdotool, xclip) to its end in `environment`, and
// returns what it printed; one still running after `timeoutMs` is killed.
inline QByteArray RunToEnd(const QProcessEnvironment& environment, const QString& program,
                           const QStringList& arguments, int timeoutMs = 15000) {
  QProcess client;
  client.setProcessEnvironment(environment);
  client.start(program, arguments);
  if (!client.waitForFinished(timeoutMs)) client.kill();
  return client.readAllStandardOutput();
}

// The shown window whose name matches `name` (a regular expression, as xdotool takes it), waited
// for; its id, or empty when none shows.
inline QString ShownWindow(const QProcessEnvironment& environment, const QString& name,
                           int waitMs = 20000) {
  QString id;
  (void)QTest::qWaitFor(
      [&] {
        id = QString::fromLatin1(
                 RunToEnd(environment, "xdotool", {"search", "--onlyvisible", "--name", name}))
                 .section('\n', 0, 0)
                 .trimmed();
        return !id.isEmpty();
      },
      waitMs);
  return id;
}

}  // namespace valedix::test
