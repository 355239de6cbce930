/*
 * Emits clicked() when the left button is released inside the label, then passes the event to
 * QLabel.
 */
#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace valedix {

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace valedix
