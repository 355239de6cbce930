#include <gtest/gtest.h>

#include <string>

#include "core/MadePage.h"
#include "core/TextReplace.h"
#include "tests/EarlierPage.h"

namespace valedix {
namespace {

// What a page brings back: every input but the step-4 preview, which the page does not hold.
// The new page's boxes count only with a new page behind.
TPageInputs Expected(TPageInputs inputs) {
  inputs = InUtf8(std::move(inputs));
  inputs.CopyOfStep2Html.clear();
  if (!inputs.NewHTML) inputs.NewHTMLTitle = inputs.NewHTMLBody = "";
  if (!inputs.InPageMessage) inputs.InPage = {};  // and the box's options only with the box
  return inputs;
}

void ExpectSameInputs(const TPageInputs& read, const TPageInputs& expected, const char* what) {
  EXPECT_EQ(read.DialogText, expected.DialogText) << what;
  EXPECT_EQ(read.SalesPageTitle, expected.SalesPageTitle) << what;
  EXPECT_EQ(read.SalesPageHead, expected.SalesPageHead) << what;
  EXPECT_EQ(read.SalesPageMemo, expected.SalesPageMemo) << what;
  EXPECT_EQ(read.NewHTML, expected.NewHTML) << what;
  EXPECT_EQ(read.NewHTMLTitle, expected.NewHTMLTitle) << what;
  EXPECT_EQ(read.NewHTMLBody, expected.NewHTMLBody) << what;
  EXPECT_EQ(read.InPageMessage, expected.InPageMessage) << what;
  EXPECT_EQ(read.InPage, expected.InPage) << what;
  EXPECT_EQ(read.Encoding, TTextEncoding::Utf8) << what;
}

// The page as a browser decodes it: UTF-8 whichever encoding it was written in.
std::string Decoded(const TPageInputs& inputs) {
  const std::string page = BuildPage(inputs);
  return inputs.Encoding == TTextEncoding::Utf8 ? page : Windows1252ToUtf8(page);
}

// Every input comes back from the page made of it, and makes the same page again.
TEST(MadePage, EveryInputComesBackByTable) {
  const std::string tricky =
      "Wait!\r\n\"Half\" price \\ today</script><!-- \r\n\r\nC:\\new \\x3C \xe9";
  const struct {
    const char* what;
    std::string head;
    bool newPage, inPage, utf8;
    std::string readHead = head;  // the templates' doctype reads as the program's, not the frame's
    std::string title = "My &amp; Offer \xe9";
  } cases[] = {
      {"same page, templates' frame", "", false, false, false},
      {"new page, in-page box", "", true, true, false},
      {"same page, own frame, UTF-8",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<style>p {}</style>\r\n</head>\r\n"
       "<body class=\"landing\">",
       false, true, true},
      {"new page, frame without doctype or body tag", "<link rel=stylesheet href=a.css>", true,
       false, false},
      {"frame giving the templates' doctype itself",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html lang=fr>", true,
       true, true, "<html lang=fr>"},
      {"frame whose head holds a script like the pop-up's",
       "<head><script type='text/javascript'>\r\nvar shop = 1;</script></head><body>", false, false,
       false},
      // The title could end at any of its lines; it reads back whole however many there are.
      {"frame and a title of many lines that each end in </title>", "<link rel=stylesheet>", false,
       false, true, "<link rel=stylesheet>",
       [] {
         std::string title;
         for (int line = 0; line < 40; ++line) title += "Offer</title>\r\n";
         return title;
       }()},
  };
  for (const auto& c : cases) {
    TPageInputs inputs;
    inputs.DialogText = tricky;
    inputs.SalesPageTitle = c.title;
    inputs.SalesPageHead = c.head;
    inputs.SalesPageMemo = "<div id=\"Offer\">\r\n<p>Buy</p></div>\r\n</div>\r\n\r\n\r\n";
    inputs.NewHTML = c.newPage;
    inputs.NewHTMLTitle = "Second </script> chance";
    inputs.NewHTMLBody = "<script>go('<\\/script>')</script>\r\n<!-- x -->";
    inputs.InPageMessage = c.inPage;
    inputs.InPage = {
        TInPageOptions::TOften::EveryFewDays, 3,    12, 300, 2500, false, true, "Got it, \"now\"",
        "https://example.com/offer?a=1&b=2",  false};
    if (c.utf8) inputs = InUtf8(inputs);
    const std::optional<TMadePage> made = ReadMadePage(Decoded(inputs));
    ASSERT_TRUE(made) << c.what;
    TPageInputs expected = Expected(inputs);
    expected.SalesPageHead = c.readHead;
    ExpectSameInputs(made->inputs, expected, c.what);
    EXPECT_TRUE(made->unread.empty()) << c.what;
    EXPECT_EQ(BuildPage(made->inputs), BuildPage(InUtf8(inputs))) << c.what;
  }
}

// A page of the earlier form: the page behind stood whole in ExitDive, a copy of the sales page
// when it stayed behind.
TEST(MadePage, EarlierPagesComeBack) {
  for (const bool newPage : {false, true}) {
    TPageInputs inputs;
    inputs.DialogText = "Wait!\r\nOne \"more\" thing";
    inputs.SalesPageTitle = "Offer";
    inputs.SalesPageMemo = "<p>Buy</p>";
    inputs.NewHTML = newPage;
    if (newPage) {
      inputs.NewHTMLTitle = "Before you go";
      inputs.NewHTMLBody = "<p>Half price</p>";
    }
    inputs.InPageMessage = newPage;
    const std::optional<TMadePage> made = ReadMadePage(test::EarlierPage(inputs));
    ASSERT_TRUE(made) << newPage;
    ExpectSameInputs(made->inputs, Expected(inputs), newPage ? "new page" : "same page");
    EXPECT_TRUE(made->unread.empty());
  }
}

// A page with the in-page box of the version before, in the templates' frame or the page's own
// (without a doctype or body tag, which the program gave it): that version wrote OK for no
// caption, which comes back as none, so that the button now reads in the page's language. In
// this version's box, a caption of OK is one set, and none is none.
TEST(MadePage, CaptionsOfThisAndTheEarlierBoxComeBack) {
  const TemplateSource boxBefore = [](std::string_view name) {
    return LoadTemplate(name == "INPAGE_MESSAGE" ? "INPAGE_MESSAGE_EARLIER_2" : name);
  };
  const struct {
    const char* what;
    bool earlierBox;
    std::string head, caption, readCaption;
  } cases[] = {
      {"earlier box, its OK", true, "", "OK", ""},
      {"earlier box, own frame, its OK", true, "<html lang=\"de\"><head><style>p {}</style></head>",
       "OK", ""},
      {"earlier box, a caption set", true, "<html lang=\"ar\" dir=\"rtl\">", "Got it", "Got it"},
      {"this box, OK set", false, "<html lang=\"es\">", "OK", "OK"},
      {"this box, none", false, "", "", ""},
  };
  for (const auto& c : cases) {
    TPageInputs inputs;
    inputs.Encoding = TTextEncoding::Utf8;
    inputs.DialogText = "Wait!\r\n\"Half\" price </script>";
    inputs.SalesPageTitle = "Offer";
    inputs.SalesPageHead = c.head;
    inputs.SalesPageMemo = "<p>Buy</p>";
    inputs.InPageMessage = true;
    inputs.InPage.Often = TInPageOptions::TOften::EveryView;
    inputs.InPage.Caption = c.caption;
    const std::string page = c.earlierBox ? BuildPage(inputs, boxBefore) : BuildPage(inputs);
    const std::optional<TMadePage> made = ReadMadePage(page);
    ASSERT_TRUE(made) << c.what;
    TPageInputs expected = Expected(inputs);
    expected.InPage.Caption = c.readCaption;
    ExpectSameInputs(made->inputs, expected, c.what);
    EXPECT_TRUE(made->unread.empty()) << c.what;
  }
}

// Text changed by hand comes back changed; a structure broken by hand comes back as far as the
// page's tree still shows it, says what it could not read, and never nests a pop-up.
TEST(MadePage, PagesChangedByHand) {
  TPageInputs inputs;
  inputs.DialogText = "Wait!";
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = "<p>Buy now</p>";
  inputs.NewHTML = true;
  inputs.NewHTMLTitle = "Stay";
  inputs.NewHTMLBody = "<p>Half price</p>";
  const std::string page = BuildPage(inputs);
  const struct {
    const char* what;
    std::string page;
    std::string message, body, newBody;
    std::vector<TMadePart> unread;
  } cases[] = {
      {"a word of the body",
       ReplaceFirst(page, "Buy now", "Buy today"),
       "Wait!",
       "<p>Buy today</p>",
       "<p>Half price</p>",
       {}},
      {"the message",
       ReplaceFirst(page, "WAIT -- Wait!", "WAIT -- Hold on!"),
       "Hold on!",
       "<p>Buy now</p>",
       "<p>Half price</p>",
       {}},
      {"the leave script's text around the message",
       ReplaceFirst(ReplaceFirst(page, "scroll(0, 0);", "window.scrollTo(0, 0);"), "Buy now",
                    "Buy today"),
       "Wait!",
       "<p>Buy today</p>",
       "<p>Half price</p>",
       {}},
      {"the message's script string cut",
       ReplaceFirst(ReplaceFirst(page, " -- Click CANCEL button Now!", ""), "Buy now", "Buy"),
       "",
       "<p>Buy</p>",
       "<p>Half price</p>",
       {TMadePart::DialogText}},
      {"the page behind taken out",
       ReplaceFirst(page, "<script type=\"text/x-exit-dive-body\">", "<p>"),
       "Wait!",
       "<p>Buy now</p>",
       "",
       {TMadePart::PageBehind}},
  };
  for (const auto& c : cases) {
    const std::optional<TMadePage> made = ReadMadePage(c.page);
    ASSERT_TRUE(made) << c.what;
    EXPECT_EQ(made->inputs.DialogText, c.message) << c.what;
    EXPECT_EQ(made->inputs.SalesPageMemo, c.body) << c.what;
    EXPECT_EQ(made->inputs.NewHTMLBody, c.newBody) << c.what;
    EXPECT_EQ(made->unread, c.unread) << c.what;
    for (const std::string& box : {made->inputs.SalesPageMemo, made->inputs.SalesPageHead}) {
      EXPECT_EQ(box.find("ExitDive"), std::string::npos) << c.what;
      EXPECT_EQ(box.find("PreventExitPop"), std::string::npos) << c.what;
    }
  }
}

TEST(MadePage, OtherPagesAreNotTaken) {
  for (const std::string page :
       {"<html><head><title>T</title></head><body><p>x</p></body></html>",
        "<script>var PreventExitPop = false; /* a page of its own */</script>", ""}) {
    EXPECT_FALSE(ReadMadePage(page)) << page;
  }
}

}  // namespace
}  // namespace valedix
