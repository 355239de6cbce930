#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace valedix::bench {

// For the start-up programs that StartupBench runs. Watches a top-level window from before it is
// shown; once the round of the event loop that first painted it is over (the window and all its
// children drawn), prints "first_paint_ns <CLOCK_MONOTONIC nanoseconds>" and the process's peak
// resident memory so far, "first_paint_peak_kb <KiB>" (VmHWM), on standard output, runs
// `afterFirstPaint` and quits the application.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(QWidget& window, std::function<void()> afterFirstPaint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish();

  std::function<void()> m_afterFirstPaint;
  bool m_painted = false;
};

}  // namespace valedix::bench
