#include "core/Wizard.h"

#include <utility>

namespace valedix {

std::string_view ControlName(Control control) {
  switch (control) {
    case Control::BackButton: return "BackButton";
    case Control::NextButton: return "NextButton";
    case Control::Panel1: return "Panel1";
    case Control::Panel2: return "Panel2";
    case Control::Panel3: return "Panel3";
    case Control::Panel4: return "Panel4";
    case Control::Panel5: return "Panel5";
    case Control::DialogText: return "DialogText";
    case Control::SalesPageTitle: return "SalesPageTitle";
    case Control::SalesPageMemo: return "SalesPageMemo";
    case Control::Label1: return "Label1";
    case Control::Label6: return "Label6";
    case Control::NewHTMLTitle: return "NewHTMLTitle";
    case Control::NewHTMLBody: return "NewHTMLBody";
    case Control::CopyOfStep2Html: return "CopyOfStep2Html";
    case Control::UnitedOutput: return "UnitedOutput";
  }
  return "?";
}

namespace {
constexpr std::array<Control, 5> kPanels{Control::Panel1, Control::Panel2, Control::Panel3,
                                         Control::Panel4, Control::Panel5};
}  // namespace

TWizard::TWizard(TWizardView& view, TemplateSource templates)
    : m_view(view), m_templates(std::move(templates)) {}

void TWizard::Start() {
  NewHTMLClick();
  ShowStep(1);
}

void TWizard::ShowStep(int step) {
  if (step < 1 || step > 5) return;
  m_view.SetEnabled(Control::BackButton, step > 1);
  m_view.SetEnabled(Control::NextButton, step < 5);
  for (int k = 1; k <= 5; ++k) m_view.SetVisible(kPanels[k - 1], k == step);
  m_view.SetCaption(Control::NextButton, step == 4 ? "Produce >" : "Next >");
  if (step == 4) NewHTMLClick();
  if (step == 5) m_view.SetText(Control::UnitedOutput, BuildPage(ReadInputs(), m_templates));
  // Stored last: a failed assembly above leaves the step where it was.
  m_currentStep = step;
}

void TWizard::BackButtonClick() {
  if (m_currentStep > 1) ShowStep(m_currentStep - 1);
}

void TWizard::NextButtonClick() {
  if (m_currentStep < 5) ShowStep(m_currentStep + 1);
}

void TWizard::NewHTMLClick() {
  const bool newPage = m_view.IsNewHTMLChosen();
  m_view.SetVisible(Control::NewHTMLTitle, newPage);
  m_view.SetVisible(Control::NewHTMLBody, newPage);
  m_view.SetVisible(Control::Label1, newPage);
  m_view.SetVisible(Control::Label6, newPage);
  m_view.SetVisible(Control::CopyOfStep2Html, !newPage);
  if (newPage) return;  // the preview keeps its text for when the same page is chosen again
  m_view.BringToFront(Control::CopyOfStep2Html);
  m_view.SetEnabled(Control::CopyOfStep2Html, false);
  m_view.SetColor(Control::CopyOfStep2Html, SystemColor::ButtonFace);
  m_view.SetText(Control::CopyOfStep2Html, BuildSamePagePreview(ReadInputs(), m_templates));
}

TPageInputs TWizard::ReadInputs() const {
  TPageInputs inputs;
  inputs.DialogText = m_view.Text(Control::DialogText);
  inputs.SalesPageTitle = m_view.Text(Control::SalesPageTitle);
  inputs.SalesPageMemo = m_view.Text(Control::SalesPageMemo);
  inputs.NewHTML = m_view.IsNewHTMLChosen();
  inputs.NewHTMLTitle = m_view.Text(Control::NewHTMLTitle);
  inputs.NewHTMLBody = m_view.Text(Control::NewHTMLBody);
  inputs.CopyOfStep2Html = m_view.Text(Control::CopyOfStep2Html);
  return inputs;
}

}  // namespace valedix
