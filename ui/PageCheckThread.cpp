#include "ui/PageCheckThread.h"

#include <QMetaObject>
#include <algorithm>
#include <optional>

#include "core/PageCheck.h"

namespace valedix {

TPageCheckThread::~TPageCheckThread() {
  for (const auto& thread : m_threads) thread->wait();
}

void TPageCheckThread::Start(std::string page, std::vector<TPagePart> parts) {
  if (!m_enabled) return;
  // Checks that have ended are let go here; one still running goes on, and its report is
  // dropped as out of date.
  std::erase_if(m_threads, [](const auto& thread) { return thread->isFinished(); });
  const std::uint64_t check = ++m_started;
  m_threads.emplace_back(
      QThread::create([this, check, built = TBuiltPage{std::move(page), std::move(parts)}] {
        std::optional<std::string> warning;
        try {
          warning = CheckPage(built);
        } catch (...) {
          // Only memory can run out here; a page that cannot be checked is not warned of.
        }
        const QString text = warning ? QString::fromStdString(*warning) : QString();
        // Queued to the window's thread. The destructor waits for this thread, and a report
        // still queued then goes with this object.
        QMetaObject::invokeMethod(
            this, [this, check, text] { Report(check, text); }, Qt::QueuedConnection);
      }));
  m_threads.back()->start();
}

void TPageCheckThread::Report(std::uint64_t check, const QString& warning) {
  if (check == m_started) emit Checked(warning);
}

}  // namespace valedix
