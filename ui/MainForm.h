#pragma once

#include <QFileDialog>
#include <QWidget>
#include <map>
#include <memory>

#include "core/Wizard.h"

namespace Ui {
class TMainForm;
}

namespace valedix {

class TStepPanel;

// The main window: the five wizard steps, the navigation buttons, the links and the banner.
// It carries out the wizard's effects on its controls; the rules themselves live in TWizard.
class TMainForm : public QWidget, public TWizardView {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  int CurrentStep() const { return m_wizard.CurrentStep(); }
  void ShowStep(int step) { m_wizard.ShowStep(step); }

  // The step panel whose name equals `name` with the letters A to Z in either case; null if none.
  TStepPanel* FindPanel(const QString& name) const;

  // The save dialog, kept for the whole run so that it reopens where the last save went. It is
  // made at the first save: building it costs as much as the rest of the window's start-up.
  QFileDialog& SaveHtmDialog();

  // TWizardView
  void SetEnabled(Control control, bool enabled) override;
  void SetVisible(Control control, bool visible) override;
  void SetCaption(Control control, std::string_view caption) override;
  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void SetColor(Control control, SystemColor color) override;
  void BringToFront(Control control) override;
  bool IsNewHTMLChosen() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void FormPaint(const QRegion& dirty);
  void BackButtonClick() { m_wizard.BackButtonClick(); }
  void NextButtonClick() { m_wizard.NextButtonClick(); }
  void NewHTMLClick() { m_wizard.NewHTMLClick(); }
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void BannerClick();
  void Button6Click();
  void Button7Click();
  void Button9Click();

  // Connects a control's signal to one of the handlers above, through the error display.
  template <typename Sender, typename Signal>
  void Bind(Sender* sender, Signal signal, void (TMainForm::*handler)());

  QWidget* Widget(Control control) const;

  std::unique_ptr<Ui::TMainForm> ui;
  std::map<Control, QWidget*> m_controls;
  TWizard m_wizard;
  QFileDialog* m_saveHtmDialog = nullptr;  // a child of the window
  QString m_lastSavedPath;                 // empty until the first successful save
  QString m_lastSavedFilter;               // the filter chosen then
};

}  // namespace valedix
