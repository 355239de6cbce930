#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PageAssembly.h"
#include "core/Templates.h"

namespace valedix {

inline constexpr int kStepCount = 5;

// A text the wizard builds (the step-4 preview, the finished page) and how it came to be, so
// that the window replaces what it shows only when there is something new to show.
struct TBuiltText {
  std::string Text;
  TTextEncoding Encoding = TTextEncoding::Windows1252;
  // How many times it has been built; 0 until the first build.
  std::uint64_t Builds = 0;
  // The last build gave the same bytes as the one before it.
  bool SameAsBefore = false;
};

// Everything the wizard's rules decide about what the user sees. The window shows it as it
// stands after each operation; it holds no rule of its own.
struct TWizardState {
  // The step shown, 1 to 5, and so the one step panel that is visible; 0 before Start.
  int Step = 0;
  bool BackEnabled = false;
  bool NextEnabled = false;
  std::string_view NextCaption = "Next >";
  // The step-4 choice: a new page behind the pop-up, whose title and body boxes then show in
  // place of the same-page preview.
  bool NewPageChosen = false;
  // The sales page as a document of its own, which stays behind the pop-up unless a new page is
  // chosen. Built from the sales page's title and body whenever the same page is in force on
  // entering step 4 or on being chosen.
  TBuiltText Preview;
  // The finished page, built on every entry to step 5, and where each part of it came from.
  TBuiltText FinishedPage;
  std::vector<TPagePart> FinishedPageParts;
};

// The wizard's navigation and its step-4 choice. An operation that builds a text asks for the
// inputs as the window holds them at that moment, once; the others never ask. An operation that
// fails (a template missing from a faulty build) changes nothing and lets the error through.
class TWizard {
 public:
  // The wizard's inputs as the window's boxes hold them now. `CopyOfStep2Html` and `NewHTML` are
  // the wizard's own and need not be filled.
  using TReadInputs = std::function<TPageInputs()>;

  explicit TWizard(TemplateSource templates = LoadTemplate);

  const TWizardState& State() const { return m_state; }
  int CurrentStep() const { return m_state.Step; }

  // What the window's creation does: apply the start choice (the same page), then show step 1.
  void Start(const TReadInputs& read);
  // Makes step n current, 1 to 5; another number does nothing.
  void ShowStep(int step, const TReadInputs& read);
  void GoBack(const TReadInputs& read);
  void GoNext(const TReadInputs& read);
  // The step-4 choice becomes `newPage`. Choosing what is already chosen does nothing.
  void ChooseNewPage(bool newPage, const TReadInputs& read);

  // The inputs that a page built now would take: the window's boxes with the wizard's own choice
  // and preview.
  TPageInputs CompleteInputs(TPageInputs fromBoxes) const;

 private:
  struct TBuilt {
    std::string text;
    TTextEncoding encoding;
    std::vector<TPagePart> parts;
  };
  TBuilt BuildPreview(const TReadInputs& read) const;
  TBuilt BuildFinishedPage(const TReadInputs& read);
  static void Rebuild(TBuiltText& built, TBuilt&& text);

  TemplateSource m_templates;
  TWizardState m_state;
};

}  // namespace valedix
