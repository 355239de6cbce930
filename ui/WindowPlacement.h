#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace valedix {

// Where a top-level window stands on a screen. `frame` is the whole window, frame included, at the
// place it asks for; `available` is the screen less its taskbars and panels. A window that fits
// keeps its place; one that does not moves as little as it must to fit; one too large to fit at
// all keeps its top-left corner, and with it the title bar, inside the area. Returns the new
// top-left corner of the frame.
//
// At a scale that is not a whole number Qt rounds the window's place and its size to device
// pixels each on its own, so that a frame that ends on the area's last scaled pixel can end a
// device pixel beyond the screen: `scale` is the screen's, and the frame is fitted in device
// pixels.
QPoint FitOnScreen(const QRect& frame, const QRect& available, qreal scale = 1);

// Moves a top-level window to `designed` (the frame's top-left corner), refitted by FitOnScreen to
// the screen holding that point, or to the window's own screen when no screen holds it.
void PlaceWindow(QWidget& window, QPoint designed);

// Moves a top-level window to the centre of the screen's available area, or to its top-left
// corner when the window is larger than the area.
void CentreWindow(QWidget& window, const QScreen& screen);

// Moves a top-level window to the centre of another (a dialog over the window it belongs to),
// fitted to the available area of the screen holding that centre.
void CentreOnWindow(QWidget& window, const QWidget& over);

}  // namespace valedix
