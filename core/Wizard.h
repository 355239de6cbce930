#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/PageAssembly.h"
#include "core/Templates.h"

namespace valedix {

// The step titles, shown on the step panels' tabs; step n has index n - 1.
inline constexpr std::array<std::string_view, 5> StepTitles{"Step 1.", "Step 2.", "Step 3.",
                                                            "Step 4.", "Step 5."};

// The main window's controls that the wizard reads or drives, by name.
enum class Control {
  BackButton,
  NextButton,
  Panel1,
  Panel2,
  Panel3,
  Panel4,
  Panel5,
  DialogText,
  SalesPageTitle,
  SalesPageMemo,
  Label1,
  Label6,
  NewHTMLTitle,
  NewHTMLBody,
  CopyOfStep2Html,
  UnitedOutput,
};

std::string_view ControlName(Control control);

enum class SystemColor { ButtonFace };

// What the wizard needs of the window. The main window implements it; tests record it.
class TWizardView {
 public:
  virtual ~TWizardView() = default;
  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  virtual void SetCaption(Control control, std::string_view caption) = 0;
  virtual std::string Text(Control control) const = 0;
  virtual void SetText(Control control, std::string_view text) = 0;
  virtual void SetColor(Control control, SystemColor color) = 0;
  virtual void BringToFront(Control control) = 0;
  virtual bool IsNewHTMLChosen() const = 0;
};

// The wizard's navigation and the step-4 choice.
class TWizard {
 public:
  explicit TWizard(TWizardView& view, TemplateSource templates = LoadTemplate);

  // The step shown, 1 to 5; 0 until Start has shown the first one.
  int CurrentStep() const { return m_currentStep; }

  // What the window's creation does: apply the start choice, then show step 1.
  void Start();

  void ShowStep(int step);
  void BackButtonClick();
  void NextButtonClick();
  void NewHTMLClick();

  // The inputs as the boxes hold them at this moment.
  TPageInputs ReadInputs() const;

 private:
  TWizardView& m_view;
  TemplateSource m_templates;
  int m_currentStep = 0;
};

}  // namespace valedix
