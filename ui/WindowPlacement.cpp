#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

namespace valedix {
namespace {

// Where a window's frame goes, given the frame's size.
using TPlace = std::function<QPoint(QSize frame)>;

int FitOnAxis(int start, int length, int areaStart, int areaLength, qreal scale) {
  // Pulled back from the far edge first, then onto the near edge: when the window is longer than
  // the area, its start (left edge, title bar) is the part that stays reachable.
  int place = std::max(areaStart, std::min(start, areaStart + areaLength - length));
  if (scale == std::floor(scale)) return place;
  // Qt rounds the window's start and its length to device pixels each on its own, and the area's
  // far edge came to scaled pixels rounded too: it lies at the first device pixel that rounds to
  // it or beyond.
  const auto device = [scale](int v) { return qRound(v * scale); };
  const int areaEnd = int(std::ceil((areaStart + areaLength - 0.5) * scale - 1e-9));
  while (place > areaStart && device(place) + device(length) > areaEnd) --place;
  return place;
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
// widget, so the native window is watched; and since the frame's size may become known only after
// that move (a busy machine, a slow window manager), it is also looked at a few times a second
// for a while. Any later move is the user's and is left alone.
class TPlaceWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "TPlaceWhenFramed";
  TPlaceWhenFramed(QWidget& window, TPlace place)
      : QObject(&window), m_window(window), m_place(std::move(place)) {
    setObjectName(kName);
    window.windowHandle()->installEventFilter(this);
    m_look.setInterval(50);
    connect(&m_look, &QTimer::timeout, this, [this] {
      if (++m_looks > kMostLooks) {
        Stop();
      } else {
        PlaceIfFramed();
      }
    });
    m_look.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window.windowHandle() && event->type() == QEvent::Move) PlaceIfFramed();
    return false;
  }

 private:
  static constexpr int kMostLooks = 100;  // five seconds; a window manager frames well before

  void PlaceIfFramed() {
    QWindow* native = m_window.windowHandle();
    if (m_done || !native->isVisible() || native->frameMargins().isNull()) return;
    m_done = true;
    Stop();
    m_window.move(m_place(FrameSize(m_window)));
  }
  void Stop() {
    m_look.stop();
    if (QWindow* native = m_window.windowHandle()) native->removeEventFilter(this);
    deleteLater();
  }

  QWidget& m_window;
  const TPlace m_place;
  QTimer m_look;
  int m_looks = 0;
  bool m_done = false;
};

void Place(QWidget& window, const TPlace& place) {
  // A window placed again (the About box at each showing) is placed by the latest rule only.
  delete window.findChild<QObject*>(TPlaceWhenFramed::kName, Qt::FindDirectChildrenOnly);
  const QSize frame = FrameSize(window);
  window.move(place(frame));
  if (frame == window.size()) new TPlaceWhenFramed(window, place);
}

}  // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available, qreal scale) {
  return QPoint(FitOnAxis(frame.left(), frame.width(), available.left(), available.width(), scale),
                FitOnAxis(frame.top(), frame.height(), available.top(), available.height(), scale));
}

void PlaceWindow(QWidget& window, QPoint designed) {
  QPointer<const QScreen> screen = QGuiApplication::screenAt(designed);
  if (!screen) screen = window.screen();
  Place(window, [designed, screen](QSize frame) {
    return screen ? FitOnScreen(QRect(designed, frame), screen->availableGeometry(),
                                screen->devicePixelRatio())
                  : designed;
  });
}

void CentreWindow(QWidget& window, const QScreen& screen) {
  QPointer<const QScreen> on = &screen;
  Place(window, [on, &window](QSize frame) {
    const QScreen& at = on ? *on : *window.screen();
    const QRect area = at.availableGeometry();
    const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return FitOnScreen(QRect(centred, frame), area, at.devicePixelRatio());
  });
}

void CentreOnWindow(QWidget& window, const QWidget& over) {
  QPointer<const QWidget> owner = &over;
  Place(window, [owner, &window](QSize frame) {
    const QRect under = owner ? owner->frameGeometry() : window.frameGeometry();
    const QPoint centred = under.center() - QPoint(frame.width() / 2, frame.height() / 2);
    const QScreen* screen = QGuiApplication::screenAt(under.center());
    if (!screen) screen = window.screen();
    return FitOnScreen(QRect(centred, frame), screen->availableGeometry(),
                       screen->devicePixelRatio());
  });
}

}  // namespace valedix
