#include "ui/PanelSkin.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>
#include <QTransform>
#include <QtMath>
#include <algorithm>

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
  // The shapes are laid on the screen's own pixels. At 125% or 150% a layout pixel is not a whole
  // number of screen pixels, and shapes placed in layout pixels round apart: the outline breaks
  // and the background shows between the tab, the page and the squared-off corner. Every corner
  // is therefore rounded to a screen pixel first, and the lines are one screen pixel wide, or as
  // many as a layout pixel holds whole (two at 200%). At 100% this is the layout's own grid.
  const qreal scale = painter.deviceTransform().m11();
  const auto px = [scale](int layout) { return qRound(layout * scale); };
  const int line = std::max(1, qFloor(scale));
  painter.save();
  painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));

  // An aliased 1-pixel pen draws a point with integer coordinates on the pixel right of and
  // below it, so outlines through integer corners land on the pixels the shapes are meant to
  // cover; a wider pen is centred on its path, which is then moved in by half its width. A flat
  // cap leaves out a line's end point.
  QPen outline(kOutlineColor, line == 1 ? 0 : line);
  outline.setCapStyle(Qt::FlatCap);
  outline.setJoinStyle(Qt::MiterJoin);
  painter.setPen(outline);
  painter.setBrush(PanelFillColor);
  const qreal inset = line / 2.0;
  const qreal polygonInset = line == 1 ? 0 : inset;

  // The page, outlined on its left columns and top rows and on the last ones before (W, H).
  // Drawn through the middle of the outline, where the corners' ellipse, 10 pixels across from
  // the outer edge of the outline to the other, measures one outline less: every corner then gets
  // the same arc.
  const int width = px(W), height = px(H), pageTop = px(h + 6);
  const qreal radius = (px(kCornerDiameter) - line) / 2.0;
  painter.drawRoundedRect(QRectF(inset, pageTop + inset, width - line, height - pageTop - line),
                          radius, radius);
  // Its top-left corner squared off under the tab.
  painter.fillRect(Corners(line, pageTop + line, px(20), pageTop + px(20)), PanelFillColor);

  // The tab, its base on the page's top edge and its right side at 45 degrees.
  const int tabTop = px(w - h + 29);
  painter.drawPolygon(QPolygonF({QPointF(0, pageTop), QPointF(0, 0), QPointF(tabTop, 0),
                                 QPointF(tabTop + pageTop, pageTop)})
                          .translated(polygonInset, polygonInset));

  // The left edge, run on from the tab down past the place where the page's corner was.
  painter.fillRect(Corners(0, px(h), line, pageTop + px(20)), kOutlineColor);
  painter.restore();

  painter.setFont(font);
  painter.setPen(sender->palette().color(QPalette::WindowText));
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.drawText(QPoint(10, 3 + metrics.ascent()), title);
}

}  // namespace valedix
