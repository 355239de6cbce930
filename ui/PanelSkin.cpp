#include "ui/PanelSkin.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>

#include "ui/PanelSurface.h"
#include "ui/StepPanel.h"

namespace valedix {
namespace {

const QColor kPanelColor(225, 225, 225);
const QColor kOutlineColor(128, 128, 128);
constexpr int kCornerDiameter = 10;

// Gives a restyled child its background colour without making it fill its background: the
// child sits on the page, which has that very colour.
void SetBackgroundColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), color);
  widget->setPalette(palette);
}

// The rectangle from (left, top) to (right, bottom): its left column and top row included, its
// right column and bottom row not.
QRect Corners(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

TPanelSkin::~TPanelSkin() {
  // Each deletion takes its surface off m_surfaces, so work on a copy.
  const QList<QObject*> alive = m_surfaces;
  for (QObject* surface : alive) delete surface;
}

QList<TPanelSurface*> TPanelSkin::Surfaces() const {
  QList<TPanelSurface*> surfaces;
  for (QObject* surface : m_surfaces) surfaces.append(static_cast<TPanelSurface*>(surface));
  return surfaces;
}

void TPanelSkin::SkinPanel(TStepPanel* panel) {
  auto* surface = new TPanelSurface(panel);
  m_surfaces.append(surface);
  // The panel deletes its children whoever owns them; a surface that goes that way leaves us.
  connect(surface, &QObject::destroyed, this,
          [this](QObject* gone) { m_surfaces.removeOne(gone); });
  surface->lower();
  connect(surface, &TPanelSurface::Paint, this, &TPanelSkin::PaintPanelTab);
  surface->show();

  // Qt's panel has no bevels to turn off. Its colour only shows with the parent background off,
  // which the skin never does: Qt always lets the window's tiles show through.
  panel->SetParentBackground(true);
  panel->SetColor(kPanelColor);

  for (QObject* child : panel->children()) {
    if (auto* innerPanel = qobject_cast<TStepPanel*>(child)) {
      innerPanel->SetColor(PanelFillColor);
    } else if (auto* radio = qobject_cast<QRadioButton*>(child)) {
      SetBackgroundColor(radio, PanelFillColor);
    } else if (auto* label = qobject_cast<QLabel*>(child)) {
      label->setAutoFillBackground(false);
    }
  }
}

void TPanelSkin::PaintPanelTab(QWidget* sender) {
  const auto* panel = qobject_cast<const TStepPanel*>(sender->parentWidget());
  const QString title = panel ? panel->Caption() : QString();

  QFont font = sender->font();
  font.setFamily("Arial");
  font.setPointSize(9);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int w = metrics.horizontalAdvance(title);
  const int h = metrics.height();
  const int W = sender->width(), H = sender->height();

  QPainter painter(sender);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // An aliased 1-pixel pen draws a point with integer coordinates on the pixel right of and
  // below it, so outlines through integer corners land on the pixels the shapes are meant to
  // cover; a flat cap leaves out a line's end point.
  QPen outline(kOutlineColor, 0);
  outline.setCapStyle(Qt::FlatCap);
  painter.setPen(outline);
  painter.setBrush(PanelFillColor);

  // The page, outlined on its left column and top row and on the last column and row before
  // (W, H). Drawn through pixel centres, where the corners' ellipse, 10 pixels across from the
  // outer edge of its first pixel to the outer edge of its last, measures 9: every corner then
  // gets the same arc.
  const int pageTop = h + 6;
  const qreal radius = (kCornerDiameter - 1) / 2.0;
  painter.drawRoundedRect(QRectF(0.5, pageTop + 0.5, W - 1, H - pageTop - 1), radius, radius);
  // Its top-left corner squared off under the tab.
  painter.fillRect(Corners(1, h + 7, 20, h + 26), PanelFillColor);

  // The tab, its base on the page's top edge and its right side at 45 degrees.
  painter.drawPolygon(
      QPolygon({QPoint(0, pageTop), QPoint(0, 0), QPoint(w - h + 29, 0), QPoint(w + 35, pageTop)}));

  // The left edge, run on from the tab down past the place where the page's corner was.
  painter.drawLine(QPoint(0, h), QPoint(0, h + 10));

  painter.setFont(font);
  painter.setPen(sender->palette().color(QPalette::WindowText));
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.drawText(QPoint(10, 3 + metrics.ascent()), title);
}

}  // namespace valedix
