#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace valedix {
namespace {

// Where a window's frame goes, given the frame's size.
using TPlace = std::function<QPoint(QSize frame)>;

int FitOnAxis(int start, int length, int areaStart, int areaLength) {
  // Pulled back from the far edge first, then onto the near edge: when the window is longer than
  // the area, its start (left edge, title bar) is the part that stays reachable.
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The window's size with its frame as far as the platform knows it. On Windows and on the
// offscreen platform the frame is known as soon as the native window exists; on X11 only once
// the window manager has framed the shown window, and until then this is the bare window.
QSize FrameSize(QWidget& window) {
  window.winId();
  return window.size().grownBy(window.windowHandle()->frameMargins());
}

// Places a window again once the window manager has framed it, which on X11 happens after the
// window is shown: only then is the frame's size known. Framing moves the native window, not the
// widget, so the native window is watched. Any later move is the user's and is left alone.
class TPlaceWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "TPlaceWhenFramed";

  TPlaceWhenFramed(QWidget& window, TPlace place)
      : QObject(&window), m_window(window), m_place(std::move(place)) {
    setObjectName(kName);
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* native = m_window.windowHandle();
    if (watched == native && event->type() == QEvent::Move && native->isVisible() &&
        !native->frameMargins().isNull()) {
      native->removeEventFilter(this);
      deleteLater();
      m_window.move(m_place(FrameSize(m_window)));
    }
    return false;
  }

 private:
  QWidget& m_window;
  const TPlace m_place;
};

void Place(QWidget& window, const TPlace& place) {
  // A window placed again (the About box at each showing) is placed by the latest rule only.
  delete window.findChild<QObject*>(TPlaceWhenFramed::kName, Qt::FindDirectChildrenOnly);
  const QSize frame = FrameSize(window);
  window.move(place(frame));
  if (frame == window.size()) new TPlaceWhenFramed(window, place);
}

}  // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
  return QPoint(FitOnAxis(frame.left(), frame.width(), available.left(), available.width()),
                FitOnAxis(frame.top(), frame.height(), available.top(), available.height()));
}

void PlaceWindow(QWidget& window, QPoint designed) {
  QPointer<const QScreen> screen = QGuiApplication::screenAt(designed);
  if (!screen) screen = window.screen();
  Place(window, [designed, screen](QSize frame) {
    return screen ? FitOnScreen(QRect(designed, frame), screen->availableGeometry()) : designed;
  });
}

void CentreWindow(QWidget& window, const QScreen& screen) {
  QPointer<const QScreen> on = &screen;
  Place(window, [on, &window](QSize frame) {
    const QRect area = on ? on->availableGeometry() : window.screen()->availableGeometry();
    const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return FitOnScreen(QRect(centred, frame), area);
  });
}

}  // namespace valedix
