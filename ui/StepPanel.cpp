#include "ui/StepPanel.h"

#include <QApplication>
#include <QPainter>

namespace valedix {

TStepPanel::TStepPanel(QWidget* parent)
    : QWidget(parent), m_color(QApplication::palette().color(QPalette::Button)) {}

void TStepPanel::SetCaption(const QString& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  update();
  emit CaptionChanged();
}

void TStepPanel::SetColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  if (!m_parentBackground) update();
}

void TStepPanel::SetParentBackground(bool on) {
  if (on == m_parentBackground) return;
  m_parentBackground = on;
  update();
}

void TStepPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The colour lives here rather than in the palette: a palette's window colour would pass down
  // to the boxes and buttons on the panel and change the frames the style draws around them.
  if (!m_parentBackground) painter.fillRect(rect(), m_color);
  // Like any panel it shows its caption in its middle; the skin's page covers it.
  painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

}  // namespace valedix
