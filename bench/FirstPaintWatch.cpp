#include "bench/FirstPaintWatch.h"

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace valedix::bench {

TFirstPaintWatch::TFirstPaintWatch(QWidget& window, std::function<void()> afterFirstPaint)
    : QObject(&window), m_afterFirstPaint(std::move(afterFirstPaint)) {
  window.installEventFilter(this);
}

bool TFirstPaintWatch::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && !m_painted) {
    m_painted = true;
    // The window's own paint comes first; its children are painted after it in the same round.
    QMetaObject::invokeMethod(this, &TFirstPaintWatch::Finish, Qt::QueuedConnection);
  }
  return false;
}

void TFirstPaintWatch::Finish() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first_paint_ns %lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  // The start-up's peak memory: what comes after the first paint is not start-up.
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "VmHWM: %lld kB", &kb) == 1) {
        std::printf("first_paint_peak_kb %lld\n", kb);
        break;
      }
    }
    std::fclose(status);
  }
  if (m_afterFirstPaint) m_afterFirstPaint();
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace valedix::bench
