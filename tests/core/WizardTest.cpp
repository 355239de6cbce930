#include <gtest/gtest.h>

#include <map>

#include "core/Error.h"
#include "core/Wizard.h"
#include "tests/core/TestTemplates.h"

namespace valedix {
namespace {

// Records every effect in order and keeps the resulting state of each control.
class RecordingView : public TWizardView {
 public:
  std::vector<std::string> log;
  std::map<Control, std::string> texts;
  std::map<Control, bool> enabled, visible;
  std::map<Control, std::string> captions;
  bool newHTMLChosen = false;

  void SetEnabled(Control c, bool on) override {
    Record("enable", c, on ? "1" : "0");
    enabled[c] = on;
  }
  void SetVisible(Control c, bool on) override {
    Record("show", c, on ? "1" : "0");
    visible[c] = on;
  }
  void SetCaption(Control c, std::string_view caption) override {
    Record("caption", c, std::string(caption));
    captions[c] = caption;
  }
  std::string Text(Control c) const override {
    const auto it = texts.find(c);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(Control c, std::string_view text) override {
    Record("text", c, "");
    texts[c] = text;
  }
  void SetColor(Control c, SystemColor) override { Record("color", c, "buttonface"); }
  void BringToFront(Control c) override { Record("raise", c, ""); }
  bool IsNewHTMLChosen() const override { return newHTMLChosen; }

  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

 private:
  void Record(const char* what, Control c, const std::string& value) {
    std::string entry = std::string(what) + " " + std::string(ControlName(c));
    if (!value.empty()) entry += " " + value;
    log.push_back(std::move(entry));
  }
};

using Log = std::vector<std::string>;

const Log kSamePageEffects = {"show NewHTMLTitle 0",
                              "show NewHTMLBody 0",
                              "show Label1 0",
                              "show Label6 0",
                              "show CopyOfStep2Html 1",
                              "raise CopyOfStep2Html",
                              "enable CopyOfStep2Html 0",
                              "color CopyOfStep2Html buttonface",
                              "text CopyOfStep2Html"};
const Log kNewPageEffects = {"show NewHTMLTitle 1", "show NewHTMLBody 1", "show Label1 1",
                             "show Label6 1", "show CopyOfStep2Html 0"};

Log StepEffects(int step) {
  Log log = {std::string("enable BackButton ") + (step > 1 ? "1" : "0"),
             std::string("enable NextButton ") + (step < 5 ? "1" : "0")};
  for (int k = 1; k <= 5; ++k) {
    log.push_back("show Panel" + std::to_string(k) + (k == step ? " 1" : " 0"));
  }
  log.push_back(step == 4 ? "caption NextButton Produce >" : "caption NextButton Next >");
  return log;
}

Log Concat(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Wizard, StartAppliesTheSamePageChoiceThenShowsStepOne) {
  RecordingView view;
  TWizard wizard(view);
  wizard.Start();
  EXPECT_EQ(view.log, Concat(kSamePageEffects, StepEffects(1)));
  EXPECT_EQ(wizard.CurrentStep(), 1);
  EXPECT_EQ(view.texts[Control::CopyOfStep2Html], BuildSamePagePreview(TPageInputs{}));
  EXPECT_EQ(view.texts[Control::CopyOfStep2Html].size(), 211u);
}

TEST(Wizard, StepsForwardAndBackWithEachStepsEffects) {
  RecordingView view;
  TWizard wizard(view);
  wizard.Start();
  view.texts[Control::DialogText] = "Wait!";
  view.texts[Control::SalesPageTitle] = "Title";
  view.texts[Control::SalesPageMemo] = "<p>Body</p>";
  view.TakeLog();

  const struct {
    int step;
    Log alsoOnEntry;
  } forward[] = {{2, {}}, {3, {}}, {4, kSamePageEffects}, {5, {"text UnitedOutput"}}};
  for (const auto& row : forward) {
    wizard.NextButtonClick();
    EXPECT_EQ(view.TakeLog(), Concat(StepEffects(row.step), row.alsoOnEntry)) << row.step;
    EXPECT_EQ(wizard.CurrentStep(), row.step);
    EXPECT_EQ(view.enabled[Control::BackButton], row.step > 1);
    EXPECT_EQ(view.enabled[Control::NextButton], row.step < 5);
    EXPECT_EQ(view.captions[Control::NextButton], row.step == 4 ? "Produce >" : "Next >");
  }
  EXPECT_EQ(view.texts[Control::UnitedOutput], BuildPage(wizard.ReadInputs()));
  EXPECT_NE(view.texts[Control::UnitedOutput].find("<p>Body</p>"), std::string::npos);

  wizard.NextButtonClick();  // Next at step 5 does nothing
  EXPECT_TRUE(view.TakeLog().empty());
  EXPECT_EQ(wizard.CurrentStep(), 5);

  for (int step = 4; step >= 1; --step) {
    wizard.BackButtonClick();
    EXPECT_EQ(view.TakeLog(), Concat(StepEffects(step), step == 4 ? kSamePageEffects : Log{}))
        << step;
    EXPECT_EQ(wizard.CurrentStep(), step);
  }
  wizard.BackButtonClick();  // Back at step 1 does nothing
  EXPECT_TRUE(view.TakeLog().empty());
  EXPECT_EQ(wizard.CurrentStep(), 1);
}

TEST(Wizard, StepFourChoiceShowsOneGroupAndRebuildsOnlyTheSamePagePreview) {
  RecordingView view;
  TWizard wizard(view);
  wizard.Start();
  view.texts[Control::SalesPageTitle] = "First";
  view.newHTMLChosen = true;
  view.TakeLog();

  wizard.NewHTMLClick();
  EXPECT_EQ(view.TakeLog(), kNewPageEffects);
  EXPECT_EQ(view.texts[Control::CopyOfStep2Html], BuildSamePagePreview(TPageInputs{}));

  view.newHTMLChosen = false;
  wizard.NewHTMLClick();
  EXPECT_EQ(view.TakeLog(), kSamePageEffects);
  EXPECT_NE(view.texts[Control::CopyOfStep2Html].find("<title>First</title>"), std::string::npos);

  // Entering step 4 with the new page chosen only shows its inputs.
  view.newHTMLChosen = true;
  for (int i = 0; i < 3; ++i) wizard.NextButtonClick();
  EXPECT_EQ(wizard.CurrentStep(), 4);
  const Log log = view.TakeLog();
  EXPECT_EQ(Log(log.end() - 5, log.end()), kNewPageEffects);
}

TEST(Wizard, NewPageReachesTheFinishedPage) {
  RecordingView view;
  TWizard wizard(view);
  wizard.Start();
  view.newHTMLChosen = true;
  view.texts[Control::NewHTMLTitle] = "Behind";
  view.texts[Control::NewHTMLBody] = "<p>Second</p>";
  for (int i = 0; i < 4; ++i) wizard.NextButtonClick();
  const TPageInputs inputs = wizard.ReadInputs();
  EXPECT_TRUE(inputs.NewHTML);
  EXPECT_EQ(inputs.NewHTMLTitle, "Behind");
  EXPECT_EQ(view.texts[Control::UnitedOutput], BuildPage(inputs));
  EXPECT_NE(view.texts[Control::UnitedOutput].find("<p>Second</p>"), std::string::npos);
}

TEST(Wizard, FailedAssemblyKeepsEarlierEffectsAndTheStep) {
  RecordingView view;
  TWizard wizard(view, test::TemplatesWithout({"JSCODE", "STEP4_GEN_RADIOUP"}));
  view.newHTMLChosen = true;  // start without building a preview
  wizard.Start();
  wizard.NextButtonClick();
  wizard.NextButtonClick();
  view.newHTMLChosen = false;
  view.TakeLog();

  EXPECT_THROW(wizard.NextButtonClick(), Error);  // into step 4: the preview fails
  EXPECT_EQ(view.TakeLog(),
            Concat(StepEffects(4), Log(kSamePageEffects.begin(), kSamePageEffects.end() - 1)));
  EXPECT_EQ(wizard.CurrentStep(), 3);

  view.newHTMLChosen = true;
  wizard.NextButtonClick();
  EXPECT_EQ(wizard.CurrentStep(), 4);
  view.TakeLog();
  EXPECT_THROW(wizard.NextButtonClick(), Error);  // into step 5: the page fails
  EXPECT_EQ(view.TakeLog(), StepEffects(5));
  EXPECT_EQ(wizard.CurrentStep(), 4);
  EXPECT_FALSE(view.texts.contains(Control::UnitedOutput));
}

}  // namespace
}  // namespace valedix
