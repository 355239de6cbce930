#include "ui/PageCheckThread.h"

#include <QMetaObject>

#include "core/HtmlTree.h"

namespace valedix {

TPageCheckThread::TPageCheckThread(QObject* parent) : QObject(parent) {}

TPageCheckThread::~TPageCheckThread() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
    m_next.reset();
  }
  m_cancel = true;
  m_wake.notify_all();
  if (m_thread) m_thread->wait();
}

std::uint64_t TPageCheckThread::Start(std::string page, std::vector<TPagePart> parts) {
  if (!m_enabled) return m_started;
  const std::uint64_t check = ++m_started;
  {
    const std::lock_guard lock(m_mutex);
    // A page still waiting is replaced; the one being checked is told to stop.
    m_next = TJob{check, TBuiltPage{std::move(page), std::move(parts)}};
    m_cancel = true;
  }
  m_wake.notify_all();
  if (!m_thread) {
    m_thread.reset(QThread::create([this] { Run(); }));
    m_thread->setStackSize(kStackBytes);
    m_thread->start();
  }
  return check;
}

void TPageCheckThread::Run() {
  while (true) {
    TJob job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || m_next; });
      if (m_stopping) return;
      job = std::move(*m_next);
      m_next.reset();
      m_cancel = false;
    }
    TParseLimits limits;
    limits.cancel = &m_cancel;
    std::optional<TPageWarning> warning;
    try {
      warning = CheckPage(job.page, limits);
    } catch (const TCancelled&) {
      continue;  // a newer page waits
    } catch (...) {
      // Only memory can run out here; a page that cannot be checked is not warned of.
    }
    job.page = {};
    // Queued to the window's thread. The destructor waits for this thread, and a report still
    // queued then goes with this object.
    QMetaObject::invokeMethod(
        this, [this, check = job.check, warning = std::move(warning)] { Report(check, warning); },
        Qt::QueuedConnection);
  }
}

void TPageCheckThread::Report(std::uint64_t check, const std::optional<TPageWarning>& warning) {
  if (check != m_started) return;
  emit CheckedPage(check, warning);
  emit Checked(warning);
}

}  // namespace valedix
