#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/PageAssembly.h"
#include "core/PageCheck.h"

namespace valedix {

// Runs the page check off the window's thread. Parsing a page of megabytes takes longer than
// showing it (about a second and a half for 16 MiB), and the check only ever adds a warning, so
// the window shows the page at once and the warning follows.
//
// One check runs at a time, on one thread of its own: a new page cancels the check of the one
// before, which stops within milliseconds, and waits for nothing else. So however often the page
// changes, at most one page is being parsed.
class TPageCheckThread : public QObject {
  Q_OBJECT

 public:
  explicit TPageCheckThread(QObject* parent = nullptr);
  // Cancels the check running and waits for its thread to end.
  ~TPageCheckThread() override;

  // Checks the page in place of any check started before; returns the number that its report
  // carries.
  std::uint64_t Start(std::string page, std::vector<TPagePart> parts);

  // The check started last, 0 before the first.
  std::uint64_t LastStarted() const { return m_started; }

  // Off, Start does nothing: the benchmarks measure the window without the check this way.
  void SetEnabled(bool enabled) { m_enabled = enabled; }

  // The stack the checks run on: ample for any depth the parse's limits let through.
  static constexpr unsigned kStackBytes = 16u << 20;

 signals:
  // What the check found in the page last started, nothing when it is sound. On the window's
  // thread; the report of a page replaced since is never emitted.
  void Checked(const std::optional<valedix::TPageWarning>& warning);
  // The same, with the number Start returned for it.
  void CheckedPage(std::uint64_t check, const std::optional<valedix::TPageWarning>& warning);

 private:
  struct TJob {
    std::uint64_t check = 0;
    TBuiltPage page;
  };
  void Run();
  void Report(std::uint64_t check, const std::optional<TPageWarning>& warning);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::optional<TJob> m_next;         // waiting for the thread, under m_mutex
  bool m_stopping = false;            // under m_mutex
  std::atomic<bool> m_cancel{false};  // the running check is out of date
  std::unique_ptr<QThread> m_thread;  // made by the first Start
  std::uint64_t m_started = 0;
  bool m_enabled = true;
};

}  // namespace valedix
