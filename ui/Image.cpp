#include "ui/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/ErrorDisplay.h"

namespace valedix {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(TJpegPicture picture) {
  m_picture.emplace(std::move(picture));
  if (m_autoSize) resize(m_picture->Size());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!m_picture) return;
  PaintGuarded(this, [this] {
    QPainter painter(this);
    m_picture->Draw(painter, QPoint(0, 0));
  });
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace valedix
