#include "StepPanel.h"

#include <QPainter>

namespace valedix {

TStepPanel::TStepPanel(QWidget* parent) : QWidget(parent) {}

void TStepPanel::SetCaption(const QString& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  update();
  emit CaptionChanged();
}

void TStepPanel::paintEvent(QPaintEvent*) {
  // Like any panel it shows its caption in its middle; the skin's page covers it.
  QPainter painter(this);
  painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

}  // namespace valedix
