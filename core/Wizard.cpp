#include "core/Wizard.h"

#include <optional>
#include <utility>

namespace valedix {

TWizard::TWizard(TemplateSource templates) : m_templates(std::move(templates)) {}

void TWizard::Start(const TReadInputs& read) {
  // The same page is chosen at start, so the preview is there from the first.
  Rebuild(m_state.Preview, BuildPreview(read));
  ShowStep(1, read);
}

// Each operation builds what it needs first and changes the state only once nothing can fail
// any more: a failed build leaves the wizard on the step it was on, showing what it showed.

void TWizard::ShowStep(int step, const TReadInputs& read) {
  if (step < 1 || step > kStepCount) return;
  std::optional<TBuilt> preview, page;
  if (step == 4 && !m_state.NewPageChosen) preview = BuildPreview(read);
  if (step == 5) page = BuildFinishedPage(read);

  m_state.BackEnabled = step > 1;
  m_state.NextEnabled = step < kStepCount;
  m_state.NextCaption = step == 4 ? "Produce >" : "Next >";
  if (preview) Rebuild(m_state.Preview, std::move(*preview));
  if (page) {
    m_state.FinishedPageParts = std::move(page->parts);
    Rebuild(m_state.FinishedPage, std::move(*page));
  }
  m_state.Step = step;
}

void TWizard::GoBack(const TReadInputs& read) {
  if (m_state.Step > 1) ShowStep(m_state.Step - 1, read);
}

void TWizard::GoNext(const TReadInputs& read) {
  if (m_state.Step >= 1 && m_state.Step < kStepCount) ShowStep(m_state.Step + 1, read);
}

void TWizard::ChooseNewPage(bool newPage, const TReadInputs& read) {
  if (newPage == m_state.NewPageChosen) return;
  // The preview keeps its text while the new page is chosen, for when the same page is chosen
  // again; it is rebuilt then, from the sales page as it stands.
  if (!newPage) Rebuild(m_state.Preview, BuildPreview(read));
  m_state.NewPageChosen = newPage;
}

TPageInputs TWizard::CompleteInputs(TPageInputs fromBoxes) const {
  fromBoxes.NewHTML = m_state.NewPageChosen;
  fromBoxes.CopyOfStep2Html = m_state.Preview.Text;
  return fromBoxes;
}

TWizard::TBuilt TWizard::BuildPreview(const TReadInputs& read) const {
  const TPageInputs inputs = read();
  return {BuildSamePagePreview(inputs, m_templates), inputs.Encoding, {}};
}

TWizard::TBuilt TWizard::BuildFinishedPage(const TReadInputs& read) {
  // The page holds the sales page once, as the visitor has it behind the pop-up; the preview is
  // not part of it, so the boxes alone decide its encoding.
  TPageInputs inputs = read();
  inputs.NewHTML = m_state.NewPageChosen;
  TBuiltPage page = BuildPageWithParts(inputs, m_templates);
  return {std::move(page.text), inputs.Encoding, std::move(page.parts)};
}

void TWizard::Rebuild(TBuiltText& built, TBuilt&& text) {
  built.SameAsBefore =
      built.Builds > 0 && text.encoding == built.Encoding && text.text == built.Text;
  built.Text = std::move(text.text);
  built.Encoding = text.encoding;
  ++built.Builds;
}

}  // namespace valedix
