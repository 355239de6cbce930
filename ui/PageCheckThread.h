#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/PageAssembly.h"

namespace valedix {

// Runs the page check off the window's thread. Parsing a page of megabytes takes longer than
// showing it (about a second and a half for 16 MiB), and the check only ever adds a warning, so
// the window shows the page at once and the warning follows.
class TPageCheckThread : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Waits for the checks still running: they read nothing of the window's, but report to it.
  ~TPageCheckThread() override;

  // Checks the page; only the check started last reports.
  void Start(std::string page, std::vector<TPagePart> parts);

  // Off, Start does nothing: the benchmarks measure the window without the check this way.
  void SetEnabled(bool enabled) { m_enabled = enabled; }

 signals:
  // The warning for the page last started, empty when it is sound. On the window's thread.
  void Checked(const QString& warning);

 private:
  void Report(std::uint64_t check, const QString& warning);

  std::vector<std::unique_ptr<QThread>> m_threads;
  std::uint64_t m_started = 0;
  bool m_enabled = true;
};

}  // namespace valedix
