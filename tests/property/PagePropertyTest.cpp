#include <gtest/gtest.h>

#include <random>

#include "core/HtmlTree.h"
#include "core/MadePage.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "tests/SamePageInputs.h"
#include "tests/property/PageInvariants.h"
#include "tests/property/RandomInputs.h"

namespace valedix::test {
namespace {

// Whatever the inputs, the page holds them as it should; and whatever the page check says of it
// is right: it finds nothing only where the pop-up's scripts are intact, and where a frame makes
// a sound page unsound it names the page head box.
TEST(PageProperty, RandomInputsLandVerbatimAndTokensStayTyped) {
  std::mt19937_64 random(kPropertySeed);
  int needingNoEscape = 0, framedSound = 0, framedWarned = 0;
  for (int i = 0; i < 4000; ++i) {
    const TPageInputs inputs = RandomPageInputs(random);
    if (inputs.DialogText.find_first_of(kDialogBytesToEscape) == std::string::npos)
      ++needingNoEscape;
    const TBuiltPage page = BuildPageWithParts(inputs, LoadTemplate);
    const std::vector<std::string> violations = PageViolations(inputs, page);
    ASSERT_TRUE(violations.empty()) << "case " << i << ": " << violations.front();

    const THtmlTree tree = ParseHtml(page.text);
    const std::optional<TPageWarning> warning = CheckPage(page, tree);
    const std::optional<std::string> fault = VerdictFault(inputs, page, tree, warning);
    ASSERT_FALSE(fault) << "case " << i << ": " << *fault;
    if (!inputs.SalesPageHead.empty()) {
      ++(warning ? framedWarned : framedSound);
    }
  }
  // The length rule is only checked for these; make sure the generator still makes them, and
  // frames that keep the page sound and frames that break it.
  EXPECT_GT(needingNoEscape, 500);
  EXPECT_GT(framedSound, 300);
  EXPECT_GT(framedWarned, 100);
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

// The page with the first `from` in it replaced by `to`, its parts moved to match: the text put
// in comes from the part that held `from`.
TBuiltPage Replaced(TBuiltPage page, std::string_view from, std::string_view to) {
  const size_t at = page.text.find(from);
  page.text.replace(at, from.size(), to);
  for (TPagePart& part : page.parts) {
    if (part.begin > at) part.begin += to.size() - from.size();
    if (part.end > at) part.end += to.size() - from.size();
  }
  return page;
}

// The same for a page built in the sales page's frame, and for the pop-up's script elements as
// the browser reads them.
TEST(PageProperty, CheckerCatchesBrokenFramedPages) {
  TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
  inputs.SalesPageHead =
      "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<style>p {}</style>\r\n</head>\r\n"
      "<body class=\"landing\">";
  const TBuiltPage page = BuildPageWithParts(inputs, LoadTemplate);
  ASSERT_TRUE(PageViolations(inputs, page).empty());
  ASSERT_FALSE(PopUpScriptFault(page, ParseHtml(page.text)));

  TBuiltPage unlabelled = page;  // the frame's text where the parts say the program's label is
  for (TPagePart& part : unlabelled.parts) {
    if (page.text.substr(part.begin, part.end - part.begin).find("charset=") != std::string::npos)
      part.source = TPageSource::SalesPageHead;
  }
  TBuiltPage frameAsTemplate = page;  // the frame's <style> taken for the program's text
  for (TPagePart& part : frameAsTemplate.parts) {
    if (page.text.substr(part.begin, part.end - part.begin).find("<style>") != std::string::npos)
      part.source = TPageSource::Template;
  }
  const TBuiltPage broken[] = {
      Replaced(page, "lang=\"de\"", "lang=\"fr\""),                   // the frame not as written
      Replaced(page, "<html lang", "<!DOCTYPE html>\r\n<html lang"),  // a second doctype
      Replaced(page, "<title>Offer", "<title>Offer<style>p {}</style>"),  // frame in the title
      Replaced(page, "\r\n<body class", "\r\n<body>\r\n<body class"),     // a <body> of its own
      Replaced(page, "charset=ISO-8859-1", "charset=UTF-8"),              // the label misnames it
      unlabelled,
      frameAsTemplate,
  };
  for (const TBuiltPage& brokenPage : broken) {
    EXPECT_FALSE(PageViolations(inputs, brokenPage).empty()) << brokenPage.text;
  }

  // The browser reads the page in the encoding that the first label its prescan finds names.
  ASSERT_FALSE(CharsetFault(inputs, page));
  TPageInputs labelled = inputs;  // the frame's own label first
  labelled.SalesPageHead.insert(15, "<meta charset=koi8-r>");
  EXPECT_TRUE(CharsetFault(
      labelled, Replaced(page, "<!DOCTYPE html>", "<!DOCTYPE html><meta charset=koi8-r>")));
  TPageInputs utf8 = inputs;  // a UTF-8 page that says windows-1252
  utf8.Encoding = TTextEncoding::Utf8;
  EXPECT_TRUE(CharsetFault(utf8, page));
  // A label the prescan does not reach: past its first 1024 bytes, or after a "<!--" it reads
  // on to a "-->" from.
  EXPECT_TRUE(
      CharsetFault(inputs, Replaced(page, "<html", "<!--" + std::string(1024, '-') + "><html")));
  EXPECT_TRUE(CharsetFault(inputs, Replaced(page, "<head>", "<head><script>a<!--b</script>")));

  // The pop-up's first or second script element put where a browser does not run it, or where
  // it is no longer the pop-up's.
  const struct {
    const char* before;  // the script element's start tag
    const char* with;
  } misplaced[] = {
      {"<script type='text/javascript'>", "<noscript><script type='text/javascript'>"},
      {"<script type='text/javascript'>", "<template><script type='text/javascript'>"},
      {"<script type='text/javascript'>", "<svg><script type='text/javascript'>"},
      {"<SCRIPT LANGUAGE", "<noscript></noscript ><noscript><SCRIPT LANGUAGE"},
      {"<SCRIPT LANGUAGE", "<textarea><SCRIPT LANGUAGE"},
  };
  for (const auto& m : misplaced) {
    const TBuiltPage moved = Replaced(page, m.before, m.with);
    EXPECT_TRUE(PopUpScriptFault(moved, ParseHtml(moved.text))) << m.with;
  }
  // A <noscript> that is closed before the script keeps nothing from it.
  const TBuiltPage closed = Replaced(
      page, "<script type='text/javascript'>",
      "<noscript><link rel=stylesheet href=a.css></noscript><script type='text/javascript'>");
  EXPECT_FALSE(PopUpScriptFault(closed, ParseHtml(closed.text)));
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
    const std::optional<TPageWarning> warning = CheckPage(page, tree);
    ASSERT_TRUE(!warning || FromTheNewPagesScripts(*warning))
        << "case " << i << ": " << Described(*warning);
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

namespace valedix::test {
namespace {

// Opening a page the program made and producing it again gives the same page, whatever was typed.
TEST(PageProperty, MadePagesOpenToTheInputsThatMakeThemAgain) {
  std::mt19937_64 random(kPropertySeed + 1);
  for (int i = 0; i < 1500; ++i) {
    const std::optional<std::string> fault = MadePageFault(RandomPageInputs(random));
    ASSERT_FALSE(fault) << "case " << i << ": " << *fault;
  }
}

// A page with the in-page box of the version before opens to the inputs that made it.
TEST(PageProperty, PagesWithTheEarlierInPageBoxOpenToTheirInputs) {
  std::mt19937_64 random(kPropertySeed + 2);
  for (int i = 0; i < 500; ++i) {
    const std::optional<std::string> fault = EarlierBoxPageFault(RandomPageInputs(random));
    ASSERT_FALSE(fault) << "case " << i << ": " << *fault;
  }
}

}  // namespace
}  // namespace valedix::test
