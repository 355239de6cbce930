/*
 * Keeps the shared fill colour and skin object; InitGraphicInterface sets both, and
 * FreeGraphicInterface destroys only the object.
 */
#include "uGraphicInterface.h"

#include "StepPanel.h"

namespace valedix {

QColor PanelFillColor;
TMyGraphicInterface* GraphicInterface = nullptr;

void InitGraphicInterface() {
  PanelFillColor = QColor(245, 245, 245);
  GraphicInterface = new TMyGraphicInterface();
}

void FreeGraphicInterface() {
  delete GraphicInterface;
  // Null again, so a repeated call deletes nothing.
  GraphicInterface = nullptr;
}

void TMyGraphicInterface::SkinPanel(TStepPanel*) {}

}  // namespace valedix
