#include <gtest/gtest.h>

#include <ostream>

#include "core/PageCheck.h"
#include "tests/SamePageInputs.h"

namespace valedix {

void PrintTo(const TPageWarning& warning, std::ostream* out) {
  *out << "{finding " << int(warning.finding) << ", source " << int(warning.source) << ", \""
       << warning.detail << "\", breaks " << int(warning.breaks) << "}";
}

namespace {

using Finding = TPageFinding;
using Source = TPageSource;
constexpr Source kHead = Source::SalesPageHead;

TPageWarning Found(Finding finding, Source source, std::string detail = {},
                   TPageFeature breaks = TPageFeature::ExitPopUp) {
  return {finding, source, std::move(detail), breaks};
}

struct TCase {
  const char* name;
  std::string title;
  std::string body;
  std::string newTitle;  // a new page goes behind the pop-up when either of these is set
  std::string newBody;
};

// The dialog text is the same in every case, so a warning can only come from the sales page or the
// new page.
TPageInputs InputsOf(const TCase& c) {
  TPageInputs inputs = test::SamePageInputs("Wait!\r\nHalf price", c.title, c.body);
  inputs.NewHTML = !c.newTitle.empty() || !c.newBody.empty();
  inputs.NewHTMLTitle = c.newTitle;
  inputs.NewHTMLBody = c.newBody;
  return inputs;
}

TEST(PageCheck, WarnsOfWhatBreaksThePopUpAndWhereItComesFrom) {
  const struct {
    TCase page;
    Finding finding;
    const char* detail;
  } cases[] = {
      {{"script", "", "<p>Buy</p>\r\n<script>var price = 5;", "", ""},
       Finding::ElementLeftOpen,
       "script"},
      {{"style", "", "<style>p { color: red }", "", ""}, Finding::ElementLeftOpen, "style"},
      {{"textarea", "", "<textarea>Your notes", "", ""}, Finding::ElementLeftOpen, "textarea"},
      {{"title", "", "<title>Offer", "", ""}, Finding::ElementLeftOpen, "title"},
      {{"xmp", "", "<xmp>", "", ""}, Finding::ElementLeftOpen, "xmp"},
      {{"iframe", "", "<iframe src=x>", "", ""}, Finding::ElementLeftOpen, "iframe"},
      {{"noscript", "", "<noscript>", "", ""}, Finding::ElementLeftOpen, "noscript"},
      {{"plaintext", "", "<plaintext>", "", ""}, Finding::ElementLeftOpen, "plaintext"},
      {{"comment", "", "<p>Buy</p><!-- old price", "", ""}, Finding::CommentLeftOpen, ""},
      {{"table", "", "<table><tr><td>Price", "", ""}, Finding::ElementLeftOpen, "table"},
      {{"select", "", "<select><option>One", "", ""}, Finding::ElementLeftOpen, "select"},
      {{"unfinished tag", "", "<p>Buy</p><img src=\"offer.png", "", ""},
       Finding::TagUnfinished,
       "img"},
      {{"div", "", "<div class=offer><p>Buy", "", ""}, Finding::ElementLeftOpen, "div"},
      {{"own MainBody", "", "<p id=\"MainBody\">Buy</p>", "", ""}, Finding::OwnId, "MainBody"},
      {{"own ExitDive", "", "<div id='ExitDive'></div>", "", ""}, Finding::OwnId, "ExitDive"},
      {{"body handler", "", "<body onbeforeunload=\"return null\">", "", ""},
       Finding::OwnOnBeforeUnload,
       ""},
      {{"script using the pop-up", "", "<script>window.onbeforeunload = null;</script>", "", ""},
       Finding::ScriptUsesPopUp,
       "onbeforeunload"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckPage(BuildPageWithParts(InputsOf(c.page), LoadTemplate)),
              Found(c.finding, Source::SalesPageMemo, c.detail))
        << c.page.name;
  }
}

TEST(PageCheck, NamesTheTitleAndTheNewPageWhenTheyAreTheCause) {
  const struct {
    TCase page;
    TPageWarning warning;
  } cases[] = {
      {{"title opens a script", "Offer</title><script>", "", "", ""},
       Found(Finding::ElementLeftOpen, Source::SalesPageTitle, "script")},
      {{"title opens a comment", "Offer</title><!--", "", "", ""},
       Found(Finding::CommentLeftOpen, Source::SalesPageTitle)},
      {{"script in the new page", "", "", "Wait", "<script>PreventExitPop = true;</script>"},
       Found(Finding::ScriptUsesPopUp, Source::NewHTMLBody, "PreventExitPop")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckPage(BuildPageWithParts(InputsOf(c.page), LoadTemplate)), c.warning)
        << c.page.name;
  }
}

TEST(PageCheck, SoundPagesAreNotWarned) {
  const TCase cases[] = {
      {"empty", "", "", "", ""},
      {"script that closes", "", "<script>var s = '<div>'; if (a < b) {}</script>", "", ""},
      {"style that closes", "", "<style>p:after { content: '>' }</style>", "", ""},
      {"table that closes", "", "<table><tr><td>1<td>2</table>", "", ""},
      {"comment that closes", "", "<!-- <div> -->", "", ""},
      {"noscript that closes", "", "<noscript><p>Turn on scripts</p></NOSCRIPT >", "", ""},
      {"attribute with >", "", "<a title=\"a > b\" href='x>y'>x</a>", "", ""},
      {"formatting left open", "", "<b>Half <i>price", "", ""},
      {"paragraphs and items left open", "", "<p>One<p>Two<ul><li>a<li>b</ul>", "", ""},
      {"markup in the title", "Price > 5 & <b>now</b>", "<p>Buy</p>", "", ""},
      {"textarea and select that close", "", "<textarea>x</textarea><select><option>a</select>", "",
       ""},
      {"whole document pasted", "",
       "<html><head><title>T</title></head><body><p>x</p></body></html>", "", ""},
      // A new page travels as text until it is shown, and is put together apart from the rest:
      // nothing in it can reach the page before that.
      {"new page left open", "", "<p>Buy</p>", "Wait", "<div><script>var a = 1;"},
      {"new page's own ids", "", "", "Wait", "<div id=MainBody></div><p id='ExitDive'>"},
      {"new page closing what it did not open", "", "", "Wait",
       "<p>Stay</p></div></template></body></html><p>Spill</p>"},
      {"new page's title breaking out", "", "", "</title></script><div id=\"ExitDive\">", "x"},
      {"new page's comment and script", "", "", "<!--", "<!--<script></script>-->"},
      {"UTF-8 text", "Цена → ✓", "<p>价格 🔥</p><script>t.textContent = \"→ ✓\";</script>", "", ""},
  };
  for (const TCase& c : cases) {
    TPageInputs inputs = InputsOf(c);
    inputs.Encoding = TTextEncoding::Utf8;
    EXPECT_EQ(CheckPage(BuildPageWithParts(inputs, LoadTemplate)), std::nullopt) << c.name;

    // The in-page box's script uses ExitPop and PreventExitPop as the page's own code.
    inputs.InPageMessage = true;
    EXPECT_EQ(CheckPage(BuildPageWithParts(inputs, LoadTemplate)), std::nullopt)
        << c.name << ", with the in-page message";
  }
}

// The page as edited in its box is checked again; the parts that the edit left alone keep
// telling where they came from.
TEST(PageCheck, EditsOfTheFinishedPageAreCheckedToo) {
  const auto edit = [](const TBuiltPage& page, std::string_view after, std::string_view insert,
                       size_t erase = 0) {
    std::string text = page.text;
    const size_t at = text.find(after) + after.size();
    return text.replace(at, erase, insert);
  };
  const TBuiltPage sound =
      BuildPageWithParts(InputsOf({"", "", "<p>Buy</p>", "", ""}), LoadTemplate);
  const TBuiltPage broken =
      BuildPageWithParts(InputsOf({"", "", "<p>Buy</p><script>var a = 1;", "", ""}), LoadTemplate);
  const TBuiltPage newPage =
      BuildPageWithParts(InputsOf({"", "", "", "Wait", "<p>Stay</p>"}), LoadTemplate);
  const struct {
    const char* name;
    const TBuiltPage& built;
    std::string edited;
    std::optional<TPageWarning> warning;
  } cases[] = {
      {"text added at the end", sound, sound.text + "\r\n<p>More</p>", std::nullopt},
      {"a script opened by hand", sound, edit(sound, "<p>Buy</p>", "<script>"),
       Found(Finding::ElementLeftOpen, Source::Edited, "script")},
      {"the body's open script closed by hand", broken, edit(broken, "var a = 1;", "</script>"),
       std::nullopt},
      {"the pop-up's division renamed", sound, edit(sound, "<div id='Exit", "X", 4),
       Found(Finding::PopUpCodeChanged, Source::Edited)},
      {"markup added beside the new page's text", newPage,
       edit(newPage, "<p>Stay</p>", "</script><img src=x>"),
       Found(Finding::ElementInExitDive, Source::Edited)},
      {"the new page's text ended by hand", newPage, edit(newPage, "<p>Stay", " </script>"),
       Found(Finding::NewPageTextEnded, Source::Edited)},
      {"ExitDive closed early by hand", sound, edit(sound, "<div id='ExitDive'", "></div"),
       Found(Finding::StrayDivEnd, Source::Edited)},
  };
  for (const auto& c : cases) {
    const TBuiltPage page = EditedPage(c.built, TTextEncoding::Windows1252, c.edited);
    EXPECT_EQ(page.text, c.edited) << c.name;
    EXPECT_EQ(CheckPage(page), c.warning) << c.name;
  }
}

// Where no box is to blame, the finding names none.
TEST(PageCheck, BlamesNoBoxForWhatNoBoxDid) {
  const std::string without = "<html><body><div id=\"MainBody\"></div></body></html>";
  EXPECT_EQ(CheckPage(TBuiltPage{without, {{0, without.size(), Source::Template}}}),
            Found(Finding::PopUpMissing, Source::Template));

  std::string deep;
  for (int i = 0; i < 600; ++i) deep += "<div>";
  TPageWarning tooComplex = Found(Finding::TooComplex, Source::Template);
  tooComplex.limit = {TLimitReached::TLimit::Depth, 512};
  EXPECT_EQ(CheckPage(BuildPageWithParts(InputsOf({"", "", deep, "", ""}), LoadTemplate)),
            tooComplex);
}

// A page built in Windows-1252 and edited to hold a character it lacks is checked as UTF-8; the
// parts still cover it in order.
TEST(PageCheck, EditedPageInUtf8KeepsItsPartsInPlace) {
  const TBuiltPage built =
      BuildPageWithParts(InputsOf({"", "Caf\xe9", "<p>\x80 5</p>", "", ""}), LoadTemplate);
  std::string edited = Windows1252ToUtf8(built.text);
  const std::string arrow = "\xE2\x86\x92";
  edited.insert(edited.find("5</p>"), arrow);
  const TBuiltPage page = EditedPage(built, TTextEncoding::Windows1252, edited);
  size_t covered = 0;
  for (const TPagePart& part : page.parts) {
    EXPECT_EQ(part.begin, covered);
    covered = part.end;
    const std::string text = page.text.substr(part.begin, part.end - part.begin);
    if (part.source == TPageSource::SalesPageTitle) {
      EXPECT_EQ(text, "Caf\xC3\xA9");
    }
    if (part.source == TPageSource::Edited) {
      EXPECT_EQ(text, arrow);
    }
  }
  EXPECT_EQ(covered, page.text.size());
  EXPECT_EQ(CheckPage(page), std::nullopt);
}

}  // namespace
}  // namespace valedix

namespace valedix {
namespace {

// The sales page's head is checked as its body is, and named when it is the cause.
TEST(PageCheck, ChecksTheSalesPageHead) {
  const struct {
    std::string head;
    std::optional<TPageWarning> warning;
    std::string title = "Offer";
  } cases[] = {
      {"<!DOCTYPE html>\r\n<html lang=de>\r\n<head>\r\n<style>p { color: red }</style>\r\n"
       "<script src=\"shop.js\"></script>\r\n</head>\r\n<body class=landing>",
       std::nullopt},
      {"<head><style>p { color: red }", Found(Finding::ElementLeftOpen, kHead, "style")},
      {"<head><script>var shop = 1;", Found(Finding::ElementLeftOpen, kHead, "script")},
      {"<head><!-- old styles", Found(Finding::CommentLeftOpen, kHead)},
      {"<head><title>Offer", Found(Finding::ElementLeftOpen, kHead, "title")},
      {"<head></head><body onbeforeunload=\"return null\">",
       Found(Finding::OwnOnBeforeUnload, kHead)},
      // A tracking pixel: a browser that runs scripts reads a <noscript> as text.
      {"<head><noscript><img src=\"pixel.gif\"></noscript>", std::nullopt},
      {"<head><noscript><img src=\"pixel.gif\">",
       Found(Finding::ElementLeftOpen, kHead, "noscript")},
      {"<head><script>if (ExitPop) {}</script>", Found(Finding::ScriptUsesPopUp, kHead, "ExitPop")},
      {"<svg><!", std::nullopt},
      // Unfinished, an <svg> or <math> takes in the charset label and makes the title theirs,
      // its text markup: the <h1> in it stays open and takes the pop-up's divisions in. The head
      // is to blame, not the title.
      {"<math", Found(Finding::ElementLeftOpen, kHead, "math"), "<h1>Sale"},
      {"<svg", Found(Finding::ElementLeftOpen, kHead, "svg"), "<h1>Sale"},
      {"<math", Found(Finding::CharsetLabelHidden, kHead, {}, TPageFeature::Characters),
       "<h1>Sale</h1>"},
      // In a <frameset> the parser ignores the title's tags, and the title's "<!--" is a comment.
      {"<frameset>", Found(Finding::ElementLeftOpen, kHead, "frameset"), "<!-- Offer"},
      // An end tag that runs on over the title takes its start tag in.
      {"</p class='", Found(Finding::MarkupUnfinished, kHead)},
      // A <body> in the title holds the pop-up where it belongs; the head's <div> does not.
      {"<div>", Found(Finding::ElementLeftOpen, kHead, "div"), "Offer</title><body>"},
      // The title's <table> holds the pop-up's divisions only through the head's <template>.
      {"<template>", Found(Finding::ElementLeftOpen, kHead, "template"), "Offer</title><table>"},
      // The head's start tag, its quote left open, takes MainBody's in; the title's <s> about it
      // does no harm.
      {"<html><link rel=\"style", Found(Finding::TagUnfinished, kHead, "link"),
       "Offer</title><s><p>"},
      // In the head's <select>, inside the title's <p>, MainBody's tag is ignored.
      {"<select>", Found(Finding::ElementLeftOpen, kHead, "select"), "Offer</title><p>"},
  };
  for (const auto& c : cases) {
    TPageInputs inputs = test::SamePageInputs("Wait!", c.title, "<p>Buy</p>");
    inputs.SalesPageHead = c.head;
    EXPECT_EQ(CheckPage(BuildPageWithParts(inputs, LoadTemplate)), c.warning)
        << c.head << " " << c.title;
  }
}

// The program's charset label stays the one browsers find, or the check says the head hides it.
// (A tag left unfinished at the end of the head, "<meta content='", is warned of as such.)
TEST(PageCheck, WarnsWhenTheHeadHidesTheCharsetLabel) {
  const TPageWarning hides =
      Found(Finding::CharsetLabelHidden, kHead, {}, TPageFeature::Characters);
  const struct {
    std::string head;
    bool hidden;
  } cases[] = {
      {"<!DOCTYPE html><html lang=de><head><meta name=viewport content=width=device-width>", false},
      {"x<meta charset=utf-8>", false},
      {"<link", true},
      {"<!-- " + std::string(1100, '-') + " -->\r\n<!DOCTYPE html><head>", true},
  };
  for (const auto& c : cases) {
    TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
    inputs.SalesPageHead = c.head;
    const std::optional<TPageWarning> warning = CheckPage(BuildPageWithParts(inputs, LoadTemplate));
    EXPECT_EQ(warning == hides, c.hidden) << c.head << ": " << testing::PrintToString(warning);
  }
}

}  // namespace
}  // namespace valedix

namespace valedix {
namespace {

// The in-page box's script comes after ExitDive: an element or comment left open before it
// swallows the box alone, and is warned as such.
TEST(PageCheck, WarnsOfWhatSwallowsTheInPageBox) {
  TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
  inputs.InPageMessage = true;
  const TBuiltPage built = BuildPageWithParts(inputs, LoadTemplate);
  ASSERT_EQ(CheckPage(built), std::nullopt);
  const std::string boxStart = "<script type=\"text/javascript\">";
  ASSERT_NE(built.text.find(boxStart), std::string::npos);
  const struct {
    const char* inserted;
    Finding finding;
    const char* detail;
  } cases[] = {
      {"<!-- old box", Finding::CommentLeftOpen, ""},
      {"<script>var a = 1;", Finding::ElementLeftOpen, "script"},
      {"<style>p { color: red }", Finding::ElementLeftOpen, "style"},
      {"<textarea>", Finding::ElementLeftOpen, "textarea"},
  };
  for (const auto& c : cases) {
    std::string edited = built.text;
    edited.insert(edited.find(boxStart), std::string("\r\n") + c.inserted);
    EXPECT_EQ(CheckPage(EditedPage(built, TTextEncoding::Windows1252, edited)),
              Found(c.finding, Source::Edited, c.detail, TPageFeature::InPageBox))
        << c.inserted;
  }
  // The same in the new page's body travels as text and reaches nothing.
  for (const auto& c : cases) {
    TPageInputs other = inputs;
    other.NewHTML = true;
    other.NewHTMLBody = std::string("<p>Stay</p>") + c.inserted;
    EXPECT_EQ(CheckPage(BuildPageWithParts(other, LoadTemplate)), std::nullopt) << c.inserted;
  }
}

// A policy in the page's head that forbids inline scripts stops the pop-up; one that forbids
// inline styles leaves the in-page box without its look.
TEST(PageCheck, WarnsOfAContentSecurityPolicyInTheHead) {
  const TPageWarning scripts = Found(Finding::PolicyForbidsScripts, kHead);
  const TPageWarning styles =
      Found(Finding::PolicyForbidsStyles, kHead, {}, TPageFeature::InPageBox);
  const struct {
    std::string policy;
    std::optional<TPageWarning> withoutBox, withBox;
  } cases[] = {
      {"script-src 'self'", scripts, scripts},
      {"default-src 'self'", scripts, scripts},
      {"DEFAULT-SRC 'self' 'UNSAFE-INLINE'", std::nullopt, std::nullopt},
      {"script-src 'self' 'unsafe-inline' 'nonce-r4nd0m'", scripts, scripts},
      {"script-src 'unsafe-inline' 'sha256-abc='", scripts, scripts},
      {"script-src 'unsafe-inline' 'strict-dynamic'", scripts, scripts},
      {"default-src 'self'; script-src 'unsafe-inline'", std::nullopt, styles},
      {"script-src 'unsafe-inline'; style-src 'self'", std::nullopt, styles},
      {"script-src-elem 'self'; script-src 'unsafe-inline'", scripts, scripts},
      {"img-src 'self'; frame-ancestors 'none'", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
    inputs.SalesPageHead =
        "<!DOCTYPE html>\r\n<html><head>\r\n<meta http-equiv=\"Content-Security-Policy\" "
        "content=\"" +
        c.policy + "\">\r\n</head><body>";
    EXPECT_EQ(CheckPage(BuildPageWithParts(inputs, LoadTemplate)), c.withoutBox) << c.policy;
    inputs.InPageMessage = true;
    EXPECT_EQ(CheckPage(BuildPageWithParts(inputs, LoadTemplate)), c.withBox) << c.policy;
  }
  // Browsers read a policy in the head alone.
  TPageInputs inBody = test::SamePageInputs(
      "Wait!", "Offer",
      "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'self'\">");
  EXPECT_EQ(CheckPage(BuildPageWithParts(inBody, LoadTemplate)), std::nullopt);
}

}  // namespace
}  // namespace valedix
