#pragma once

#include <QColor>
#include <QObject>

namespace valedix {

class TStepPanel;

// The fill of the skinned page and tab, and the background of radio buttons on it.
extern QColor PanelFillColor;

// Gives the step panels their look: a light page with a tab carrying the step title.
class TMyGraphicInterface : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void SkinPanel(TStepPanel* panel);
};

// The one skin object; it owns the drawing surfaces it adds to the panels.
extern TMyGraphicInterface* GraphicInterface;

// Module start and clean-up: before the application object exists, and after the windows are gone.
void InitGraphicInterface();
void FreeGraphicInterface();

}  // namespace valedix
