#include <gtest/gtest.h>

#include <random>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "tests/property/PageInvariants.h"
#include "tests/property/RandomInputs.h"

namespace valedix::test {
namespace {

TEST(PageProperty, RandomInputsLandVerbatimAndTokensStayTyped) {
  std::mt19937_64 random(kPropertySeed);
  int needingNoEscape = 0;
  for (int i = 0; i < 4000; ++i) {
    const TPageInputs inputs = RandomPageInputs(random);
    if (inputs.DialogText.find_first_of(kDialogBytesToEscape) == std::string::npos)
      ++needingNoEscape;
    const std::vector<std::string> violations = PageViolations(inputs, BuildPage(inputs));
    ASSERT_TRUE(violations.empty()) << "case " << i << ": " << violations.front();
  }
  // The length rule is only checked for these; make sure the generator still makes them.
  EXPECT_GT(needingNoEscape, 500);
}

// The page with the first `from` in it replaced by `to`.
std::string Replaced(std::string page, std::string_view from, std::string_view to) {
  page.replace(page.find(from), from.size(), to);
  return page;
}

// The checker must see the faults it is there for; each of these pages is a near miss.
TEST(PageProperty, CheckerCatchesBrokenPages) {
  TPageInputs inputs;
  inputs.DialogText = "Say \"hi\"\r\nnow $$$TITLE$$$ </script>";
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = "<p>Buy</p>";
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  const std::string page = BuildPage(inputs);
  ASSERT_TRUE(PageViolations(inputs, page).empty());

  const std::string broken[] = {
      Replaced(page, "Say \\\"hi\\\"", "Say \"hi\""),        // quotes not escaped
      Replaced(page, "\\nnow", "\r\nnow"),                   // raw line end in the string
      Replaced(page, "\\nnow", "\\r\\nnow"),                 // shows a CR that was not typed
      Replaced(page, "now $$$TITLE$$$", "now Offer"),        // typed token replaced
      Replaced(page, "\\x3C/script>", "</script>"),          // ends the script element early
      Replaced(page, "<title>Offer", "<title>$$$TITLE$$$"),  // template token left in
      Replaced(page, "<p>Buy</p>", "<p>Buy</p >"),           // input not verbatim
      page + "\r\n",                                         // something after the end
  };
  for (const std::string& brokenPage : broken) {
    EXPECT_FALSE(PageViolations(inputs, brokenPage).empty()) << brokenPage;
  }

  // A UTF-8 page that kept the Windows-1252 label.
  TPageInputs utf8 = inputs;
  utf8.Encoding = TTextEncoding::Utf8;
  utf8.SalesPageTitle = "Offer \xE2\x86\x92";
  utf8.CopyOfStep2Html = BuildSamePagePreview(utf8);
  std::string page8 = BuildPage(utf8);
  ASSERT_TRUE(PageViolations(utf8, page8).empty());
  page8.replace(page8.find("charset=UTF-8"), 13, "charset=ISO-8859-1");
  EXPECT_FALSE(PageViolations(utf8, page8).empty());
}

// The same for a new page's title and body, which must stay the text of their script elements.
TEST(PageProperty, CheckerCatchesNewPagesThatCouldLeaveTheirText) {
  TPageInputs inputs;
  inputs.NewHTML = true;
  inputs.NewHTMLTitle = "Wait <\\ here";
  inputs.NewHTMLBody = "<p>Stay</p><!-- note --><script>go()</script>";
  const std::string page = BuildPage(inputs);
  ASSERT_TRUE(PageViolations(inputs, page).empty());

  const std::string broken[] = {
      Replaced(page, "<\\/script>", "</script>"),  // ends the body's element early
      Replaced(page, "<\\/script>", "</SCRIPT>"),  // the same in capitals
      Replaced(page, "<\\!-- note", "<!-- note"),  // opens a comment in it
      Replaced(page, "<\\\\ here", "<\\ here"),    // reads back without its backslash
      Replaced(page, "<p>Stay", "<p>stay"),        // not what was typed
  };
  for (const std::string& brokenPage : broken) {
    EXPECT_FALSE(PageViolations(inputs, brokenPage).empty()) << brokenPage;
  }
}

// Whatever a new page holds, nothing of it reaches the page before it is shown: every node that
// the parser makes of its bytes is the text of its script element, and it changes nothing the
// check says, except where its own scripts use the pop-up's names. A sales page that is sound
// without the new page stays sound with it.
TEST(PageProperty, NewPageStaysTextUntilItIsShown) {
  std::mt19937_64 random(kPropertySeed + 1);
  int sound = 0;
  for (int i = 0; i < 2000; ++i) {
    TPageInputs inputs = RandomPageInputs(random);
    inputs.NewHTML = true;
    TPageInputs without = inputs;
    without.NewHTMLTitle.clear();
    without.NewHTMLBody.clear();
    if (CheckPage(BuildPageWithParts(without, LoadTemplate))) continue;
    ++sound;

    const TBuiltPage page = BuildPageWithParts(inputs, LoadTemplate);
    const THtmlTree tree = ParseHtml(page.text);
    const std::optional<std::string> markup = NewPageMarkup(page, tree);
    ASSERT_FALSE(markup) << "case " << i << ": " << *markup;
    const std::optional<std::string> warning = CheckPage(page, tree);
    ASSERT_TRUE(!warning || warning->starts_with("The new page's body has a script that uses"))
        << "case " << i << ": " << *warning;
  }
  EXPECT_GT(sound, 500);
}

// The same for the in-page box's copy of the dialog text, which stands last in the page.
TEST(PageProperty, CheckerCatchesBrokenInPageMessages) {
  TPageInputs inputs;
  inputs.DialogText = "Say \"hi\"\r\nnow </script>";
  inputs.InPageMessage = true;
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  const std::string page = BuildPage(inputs);
  ASSERT_TRUE(PageViolations(inputs, page).empty());

  const auto replacedLast = [&page](std::string_view from, std::string_view to) {
    std::string broken = page;
    broken.replace(broken.rfind(from), from.size(), to);
    return broken;
  };
  TPageInputs withoutOption = inputs;
  withoutOption.InPageMessage = false;
  const std::string broken[] = {
      replacedLast("Say \\\"hi\\\"", "Say \"hi\""),     // quotes not escaped
      replacedLast("\\x3C/script>", "</script>"),       // ends the box's script early
      replacedLast("\\nnow", "\\nNOW"),                 // not the text that was typed
      replacedLast("(function () {", "(function() {"),  // template text changed
      BuildPage(withoutOption),                         // no box at all
  };
  for (const std::string& brokenPage : broken) {
    EXPECT_FALSE(PageViolations(inputs, brokenPage).empty()) << brokenPage;
  }
}

}  // namespace
}  // namespace valedix::test
