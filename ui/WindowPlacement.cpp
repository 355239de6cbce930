#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace valedix {
namespace {

int FitOnAxis(int start, int length, int areaStart, int areaLength) {
  // Pulled back from the far edge first, then onto the near edge: when the window is longer than
  // the area, its start (left edge, title bar) is the part that stays reachable.
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The window's frame as the platform knows it. On Windows and on the offscreen platform the
// frame's size is known as soon as the native window exists; on X11 only once the window
// manager has framed the window, so until then this is the bare window.
QRect FrameAt(QWidget& window, QPoint topLeft) {
  window.winId();
  const QMargins margins = window.windowHandle()->frameMargins();
  return QRect(topLeft, window.size().grownBy(margins));
}

// Refits a window once the window manager has framed it, which on X11 happens after the window is
// shown; the frame's size is then known and the window moves no more than the frame requires.
// Any later move is the user's and is left alone.
class TRefitWhenFramed : public QObject {
 public:
  TRefitWhenFramed(QWidget& window, QPoint designed)
      : QObject(&window),
        m_window(window),
        m_designed(designed),
        m_margins(window.windowHandle()->frameMargins()) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_window && event->type() == QEvent::Move && m_window.isVisible() &&
        m_window.windowHandle()->frameMargins() != m_margins) {
      m_window.removeEventFilter(this);
      deleteLater();
      const QScreen* screen = m_window.screen();
      m_window.move(FitOnScreen(FrameAt(m_window, m_designed), screen->availableGeometry()));
    }
    return false;
  }

 private:
  QWidget& m_window;
  const QPoint m_designed;
  const QMargins m_margins;
};

}  // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
  return QPoint(FitOnAxis(frame.left(), frame.width(), available.left(), available.width()),
                FitOnAxis(frame.top(), frame.height(), available.top(), available.height()));
}

void PlaceWindow(QWidget& window, QPoint designed) {
  const QScreen* screen = QGuiApplication::screenAt(designed);
  if (!screen) screen = window.screen();
  window.move(FitOnScreen(FrameAt(window, designed), screen->availableGeometry()));
  new TRefitWhenFramed(window, designed);
}

void CentreWindow(QWidget& window, const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  const QSize outer = FrameAt(window, QPoint()).size();
  const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
  window.move(FitOnScreen(QRect(centred, outer), area));
}

}  // namespace valedix
