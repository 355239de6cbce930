/*
 * Drives a TWizard through its five steps and checks the state it reports after a call. Boxes
 * stands in for the window: it hands out the inputs and counts the reads, which shows when a build
 * took place. Expected buttons come from kLooks, and SameState compares snapshots around calls
 * that must have no effect. Expected texts are made by calling BuildPage or BuildSamePagePreview
 * directly on the same inputs.
 */
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Wizard.h"
#include "tests/core/TestTemplates.h"

namespace valedix {
namespace {

// The window's boxes as the wizard reads them, counting how often it does.
struct Boxes {
  TPageInputs inputs;
  int reads = 0;

  // The callback holds this and reads inputs when it is called, so a later change to the boxes is
  // seen by a reader made earlier. The Boxes must outlive the callback, which is why the tests
  // declare it before the wizard.
  TWizard::TReadInputs Reader() {
    return [this] {
      ++reads;
      return inputs;
    };
  }
  // Sets the count back to 0, so the next call tells just the reads made since this one.
  int TakeReads() { return std::exchange(reads, 0); }
};

// What each step shows, apart from the texts.
struct StepLook {
  int step;
  bool back, next;
  std::string_view nextCaption;
};
// The row for a step is at index step - 1. Step 4 has its own caption because going on from there
// builds the page.
constexpr StepLook kLooks[] = {{1, false, true, "Next >"},
                               {2, true, true, "Next >"},
                               {3, true, true, "Next >"},
                               {4, true, true, "Produce >"},
                               {5, true, false, "Next >"}};

void ExpectLook(const TWizardState& state, const StepLook& look) {
  EXPECT_EQ(state.Step, look.step);
  EXPECT_EQ(state.BackEnabled, look.back) << look.step;
  EXPECT_EQ(state.NextEnabled, look.next) << look.step;
  EXPECT_EQ(state.NextCaption, look.nextCaption) << look.step;
}

// Builds is compared beside the text, so a rebuild that gives the same text again still counts as
// a change.
bool SameState(const TWizardState& a, const TWizardState& b) {
  return a.Step == b.Step && a.BackEnabled == b.BackEnabled && a.NextEnabled == b.NextEnabled &&
         a.NextCaption == b.NextCaption && a.NewPageChosen == b.NewPageChosen &&
         a.Preview.Text == b.Preview.Text && a.Preview.Builds == b.Preview.Builds &&
         a.FinishedPage.Text == b.FinishedPage.Text &&
         a.FinishedPage.Builds == b.FinishedPage.Builds;
}

TEST(Wizard, StartBuildsTheSamePagePreviewThenShowsStepOne) {
  Boxes boxes;
  TWizard wizard;
  wizard.Start(boxes.Reader());
  ExpectLook(wizard.State(), kLooks[0]);
  EXPECT_FALSE(wizard.State().NewPageChosen);
  EXPECT_EQ(wizard.State().Preview.Text, BuildSamePagePreview(TPageInputs{}));
  EXPECT_EQ(wizard.State().Preview.Text.size(), 211u);
  EXPECT_EQ(wizard.State().FinishedPage.Builds, 0u);
  // The one read is for the preview; the finished page has not been built yet.
  EXPECT_EQ(boxes.reads, 1);
}

TEST(Wizard, StepsForwardAndBackReadingTheBoxesOnlyToBuild) {
  Boxes boxes;
  TWizard wizard;
  wizard.Start(boxes.Reader());
  // Filled in after Start, so the preview made there is out of date until step 4 builds it again.
  boxes.inputs.DialogText = "Wait!";
  boxes.inputs.SalesPageTitle = "Title";
  boxes.inputs.SalesPageMemo = "<p>Body</p>";
  boxes.TakeReads();

  for (const StepLook& look : {kLooks[1], kLooks[2], kLooks[3], kLooks[4]}) {
    wizard.GoNext(boxes.Reader());
    ExpectLook(wizard.State(), look);
    // Step 4 rebuilds the preview, step 5 builds the page; each reads the boxes once.
    EXPECT_EQ(boxes.TakeReads(), look.step >= 4 ? 1 : 0) << look.step;
  }
  EXPECT_NE(wizard.State().Preview.Text.find("<title>Title</title>"), std::string::npos);
  // CompleteInputs adds what the wizard holds itself, such as the choice of a new page, to what
  // the boxes say.
  EXPECT_EQ(wizard.State().FinishedPage.Text, BuildPage(wizard.CompleteInputs(boxes.inputs)));
  EXPECT_NE(wizard.State().FinishedPage.Text.find("<p>Body</p>"), std::string::npos);

  const TWizardState atFive = wizard.State();
  wizard.GoNext(boxes.Reader());  // Next at step 5 does nothing
  EXPECT_TRUE(SameState(wizard.State(), atFive));
  EXPECT_EQ(boxes.TakeReads(), 0);

  // Going back from 5 enters step 4 again, which rebuilds the preview with one read; steps 3, 2
  // and 1 build nothing.
  for (int step = 4; step >= 1; --step) {
    wizard.GoBack(boxes.Reader());
    ExpectLook(wizard.State(), kLooks[step - 1]);
    EXPECT_EQ(boxes.TakeReads(), step == 4 ? 1 : 0) << step;
  }
  const TWizardState atOne = wizard.State();
  wizard.GoBack(boxes.Reader());  // Back at step 1 does nothing
  EXPECT_TRUE(SameState(wizard.State(), atOne));
  EXPECT_EQ(boxes.TakeReads(), 0);
}

TEST(Wizard, StepFourChoiceKeepsThePreviewUntilTheSamePageIsChosenAgain) {
  Boxes boxes;
  TWizard wizard;
  wizard.Start(boxes.Reader());
  const std::string emptyPreview = wizard.State().Preview.Text;
  boxes.inputs.SalesPageTitle = "First";
  boxes.TakeReads();

  wizard.ChooseNewPage(true, boxes.Reader());
  EXPECT_TRUE(wizard.State().NewPageChosen);
  // The title has changed since Start, so an unchanged text shows that choosing the new page did
  // not rebuild the preview.
  EXPECT_EQ(wizard.State().Preview.Text, emptyPreview);
  EXPECT_EQ(boxes.TakeReads(), 0);

  const TWizardState chosen = wizard.State();
  wizard.ChooseNewPage(true, boxes.Reader());  // choosing what is chosen runs nothing
  EXPECT_TRUE(SameState(wizard.State(), chosen));

  // Going back to the same page rebuilds the preview at once, though the wizard is still at step
  // 1, and so picks up the title.
  wizard.ChooseNewPage(false, boxes.Reader());
  EXPECT_FALSE(wizard.State().NewPageChosen);
  EXPECT_NE(wizard.State().Preview.Text.find("<title>First</title>"), std::string::npos);
  EXPECT_EQ(boxes.TakeReads(), 1);

  // Entering step 4 with the new page chosen builds nothing.
  wizard.ChooseNewPage(true, boxes.Reader());
  const std::uint64_t builds = wizard.State().Preview.Builds;
  for (int i = 0; i < 3; ++i) wizard.GoNext(boxes.Reader());
  EXPECT_EQ(wizard.CurrentStep(), 4);
  EXPECT_EQ(wizard.State().Preview.Builds, builds);
  EXPECT_EQ(boxes.TakeReads(), 0);
}

TEST(Wizard, NewPageReachesTheFinishedPage) {
  Boxes boxes;
  TWizard wizard;
  wizard.Start(boxes.Reader());
  wizard.ChooseNewPage(true, boxes.Reader());
  // Typed after the choice was made; the boxes are read on entering step 5, so the page still gets
  // these values.
  boxes.inputs.NewHTMLTitle = "Behind";
  boxes.inputs.NewHTMLBody = "<p>Second</p>";
  for (int i = 0; i < 4; ++i) wizard.GoNext(boxes.Reader());
  const TPageInputs inputs = wizard.CompleteInputs(boxes.inputs);
  EXPECT_TRUE(inputs.NewHTML);
  EXPECT_EQ(wizard.State().FinishedPage.Text, BuildPage(inputs));
  EXPECT_NE(wizard.State().FinishedPage.Text.find("<p>Second</p>"), std::string::npos);
}

TEST(Wizard, RebuildsTellWhetherTheTextChanged) {
  Boxes boxes;
  TWizard wizard;
  wizard.Start(boxes.Reader());
  for (int i = 0; i < 4; ++i) wizard.GoNext(boxes.Reader());
  EXPECT_FALSE(wizard.State().FinishedPage.SameAsBefore);  // the first build

  // The page is built on reaching step 5, again after this way back and forth, and a third time
  // below, hence Builds of 2 and then 3. The comparison is with the build just before it.
  wizard.GoBack(boxes.Reader());
  EXPECT_TRUE(wizard.State().Preview.SameAsBefore);
  wizard.GoNext(boxes.Reader());
  EXPECT_EQ(wizard.State().FinishedPage.Builds, 2u);
  EXPECT_TRUE(wizard.State().FinishedPage.SameAsBefore);

  wizard.GoBack(boxes.Reader());
  // Changed after the step back has rebuilt the preview, so the next build to see the new text is
  // the finished page.
  boxes.inputs.DialogText = "Changed";
  wizard.GoNext(boxes.Reader());
  EXPECT_EQ(wizard.State().FinishedPage.Builds, 3u);
  EXPECT_FALSE(wizard.State().FinishedPage.SameAsBefore);
}

// The preview is built in step 4 from the boxes as they were then, and is step 4's alone: a page
// whose boxes need UTF-8 by step 5 is UTF-8, and the preview stays as it was built.
TEST(Wizard, FinishedPageTakesItsEncodingFromTheBoxesAlone) {
  Boxes boxes;
  // Byte E9 is é in Windows-1252, so the boxes fit that encoding and the preview is built in it.
  boxes.inputs.SalesPageTitle = "Caf\xe9";
  TWizard wizard;
  wizard.Start(boxes.Reader());
  wizard.ShowStep(4, boxes.Reader());
  ASSERT_EQ(wizard.State().Preview.Encoding, TTextEncoding::Windows1252);

  boxes.inputs = InUtf8(boxes.inputs);
  // The four bytes are one character that Windows-1252 does not have, so the page cannot go back
  // to that encoding. InUtf8 has turned the title's E9 into C3 A9 before.
  boxes.inputs.DialogText = "\xF0\x9F\x94\xA5";
  wizard.ShowStep(5, boxes.Reader());
  const TBuiltText& page = wizard.State().FinishedPage;
  EXPECT_EQ(page.Encoding, TTextEncoding::Utf8);
  EXPECT_EQ(page.Text, BuildPage(boxes.inputs));
  EXPECT_NE(page.Text.find("<title>Caf\xC3\xA9</title>"), std::string::npos);
  EXPECT_NE(page.Text.find("WAIT -- \xF0\x9F\x94\xA5 --"), std::string::npos);
  EXPECT_EQ(wizard.State().Preview.Encoding, TTextEncoding::Windows1252);
  // The expected preview is made from inputs as they stood at step 4, since boxes.inputs has been
  // converted by now.
  EXPECT_EQ(wizard.State().Preview.Text, BuildSamePagePreview([] {
              TPageInputs inputs;
              inputs.SalesPageTitle = "Caf\xe9";
              return inputs;
            }()));
}

TEST(Wizard, FailedBuildChangesNothing) {
  Boxes boxes;
  // The preview does without JSCODE, so Start and the way to step 4 succeed and the first build to
  // fail is the finished page.
  TWizard wizard(test::TemplatesWithout({"JSCODE"}));
  wizard.Start(boxes.Reader());
  for (int i = 0; i < 3; ++i) wizard.GoNext(boxes.Reader());
  const TWizardState atFour = wizard.State();

  EXPECT_THROW(wizard.GoNext(boxes.Reader()), Error);  // into step 5: the page fails
  EXPECT_TRUE(SameState(wizard.State(), atFour));
  EXPECT_EQ(wizard.CurrentStep(), 4);

  TWizard noPreview(test::TemplatesWithout({"STEP4_GEN_RADIOUP"}));
  EXPECT_THROW(noPreview.Start(boxes.Reader()), Error);
  // Start throws while building the preview, before a step is shown, so the step is still 0.
  EXPECT_EQ(noPreview.CurrentStep(), 0);
  // Showing step 1 and choosing the new page build nothing, so both work without the template.
  // Choosing the same page again needs the preview and throws.
  noPreview.ShowStep(1, boxes.Reader());
  noPreview.ChooseNewPage(true, boxes.Reader());
  EXPECT_THROW(noPreview.ChooseNewPage(false, boxes.Reader()), Error);
  EXPECT_TRUE(noPreview.State().NewPageChosen);  // the choice that could not be applied is not
}

}  // namespace
}  // namespace valedix
