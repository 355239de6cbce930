/*
 * Keeps a child widget as large as its panel by watching the panel's resize events, and hands each
 * paint event on as a Paint signal carrying the surface to draw on.
 */
#include "ui/PanelSurface.h"

#include <QEvent>

#include "ui/ErrorDisplay.h"

namespace valedix {

TPanelSurface::TPanelSurface(QWidget* panel) : QWidget(panel) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(panel->rect());
  panel->installEventFilter(this);
}

void TPanelSurface::paintEvent(QPaintEvent*) {
  PaintGuarded(this, [this] { emit Paint(this); });
}

bool TPanelSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

}  // namespace valedix
