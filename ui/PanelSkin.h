#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QWidget>

namespace valedix {

class TStepPanel;

// The fill of the skinned page and tab, and the background of radio buttons and panels on it.
extern QColor PanelFillColor;

// The skin's drawing surface on a panel: it covers the panel's whole client area whatever the
// panel's size, lies beneath the panel's other children, lets every click through to them, and
// has no look of its own: its Paint handler draws it.
class TPanelSurface : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelSurface(QWidget* panel);

 signals:
  void Paint(QWidget* sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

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

// The one skin object; it owns the drawing surfaces it adds to the panels.
extern TPanelSkin* GraphicInterface;

// Module start and clean-up: before the application object exists, and after the windows are gone.
void InitGraphicInterface();
void FreeGraphicInterface();

}  // namespace valedix
