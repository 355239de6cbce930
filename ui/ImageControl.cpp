/*
 * Hands the parent to QWidget and emits clicked() when the left button is released inside the
 * control.
 */
#include "ImageControl.h"

#include <QMouseEvent>

namespace valedix {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace valedix
