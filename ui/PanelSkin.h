#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QWidget>

namespace valedix {

class TPanelSurface;
class TStepPanel;

// The fill of the skinned page and tab, and the background of radio buttons and panels on it.
inline const QColor PanelFillColor(245, 245, 245);

// Gives the step panels their look: a light page with a tab carrying the step title.
class TPanelSkin : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Destroys the surfaces whose panels are still alive; the others left the list with their panel.
  ~TPanelSkin() override;

  // Adds a drawing surface to the panel and restyles the panel and its direct children.
  void SkinPanel(TStepPanel* panel);
  // The paint handler of every surface: the page, the tab and the panel's caption on it.
  void PaintPanelTab(QWidget* sender);

  // The surfaces this object owns, in the order they were made.
  QList<TPanelSurface*> Surfaces() const;

 private:
  // A surface's parent is its panel, so Qt's parenting cannot express this ownership. Held as
  // QObject so that a surface can be taken off while it is being destroyed, when it no longer is
  // a TPanelSurface.
  QList<QObject*> m_surfaces;
};

}  // namespace valedix
