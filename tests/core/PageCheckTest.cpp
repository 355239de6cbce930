#include <gtest/gtest.h>

#include "core/PageCheck.h"
#include "tests/SamePageInputs.h"

namespace valedix {
namespace {

struct TCase {
  const char* name;
  std::string title;
  std::string body;
  std::string newTitle;  // a new page goes behind the pop-up when either of these is set
  std::string newBody;
  const char* warning;  // null: the page is sound
};

TPageInputs InputsOf(const TCase& c) {
  TPageInputs inputs = test::SamePageInputs("Wait!\r\nHalf price", c.title, c.body);
  inputs.NewHTML = !c.newTitle.empty() || !c.newBody.empty();
  inputs.NewHTMLTitle = c.newTitle;
  inputs.NewHTMLBody = c.newBody;
  return inputs;
}

std::string Broken(const char* box, const char* cause) {
  return std::string(box) + " " + cause + ", so the exit pop-up will not work.";
}

TEST(PageCheck, WarnsOfWhatBreaksThePopUpAndWhereItComesFrom) {
  const std::string body = "The sales page body";
  const TCase cases[] = {
      {"script", "", "<p>Buy</p>\r\n<script>var price = 5;", "", "",
       "leaves a <script> element open"},
      {"style", "", "<style>p { color: red }", "", "", "leaves a <style> element open"},
      {"textarea", "", "<textarea>Your notes", "", "", "leaves a <textarea> element open"},
      {"title", "", "<title>Offer", "", "", "leaves a <title> element open"},
      {"xmp", "", "<xmp>", "", "", "leaves a <xmp> element open"},
      {"iframe", "", "<iframe src=x>", "", "", "leaves an <iframe> element open"},
      {"noscript", "", "<noscript>", "", "", "leaves a <noscript> element open"},
      {"plaintext", "", "<plaintext>", "", "", "leaves a <plaintext> element open"},
      {"comment", "", "<p>Buy</p><!-- old price", "", "", "leaves a comment (<!--) open"},
      {"table", "", "<table><tr><td>Price", "", "", "leaves a <table> element open"},
      {"select", "", "<select><option>One", "", "", "leaves a <select> element open"},
      {"unfinished tag", "", "<p>Buy</p><img src=\"offer.png", "", "",
       "leaves an <img> tag unfinished"},
      {"div", "", "<div class=offer><p>Buy", "", "", "leaves a <div> element open"},
      {"own MainBody", "", "<p id=\"MainBody\">Buy</p>", "", "",
       "holds an element of its own with the id MainBody"},
      {"own ExitDive", "", "<div id='ExitDive'></div>", "", "",
       "holds an element of its own with the id ExitDive"},
      {"body handler", "", "<body onbeforeunload=\"return null\">", "", "",
       "gives the page an onbeforeunload of its own"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(CheckPage(BuildPageWithParts(InputsOf(c), LoadTemplate)),
              Broken(body.c_str(), c.warning))
        << c.name;
  }
}

TEST(PageCheck, NamesTheTitleAndTheNewPageWhenTheyAreTheCause) {
  const TCase cases[] = {
      {"title opens a script", "Offer</title><script>", "", "", "",
       "The sales page title leaves a <script> element open, so the exit pop-up will not work."},
      {"title opens a comment", "Offer</title><!--", "", "", "",
       "The sales page title leaves a comment (<!--) open, so the exit pop-up will not work."},
      {"script in the new page", "", "", "Wait", "<script>PreventExitPop = true;</script>",
       "The new page's body has a script that uses PreventExitPop, so the exit pop-up may not "
       "work."},
      {"script in the sales page", "", "<script>window.onbeforeunload = null;</script>", "", "",
       "The sales page body has a script that uses onbeforeunload, so the exit pop-up may not "
       "work."},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(CheckPage(BuildPageWithParts(InputsOf(c), LoadTemplate)), c.warning) << c.name;
  }
}

TEST(PageCheck, SoundPagesAreNotWarned) {
  const TCase cases[] = {
      {"empty", "", "", "", "", nullptr},
      {"script that closes", "", "<script>var s = '<div>'; if (a < b) {}</script>", "", "",
       nullptr},
      {"style that closes", "", "<style>p:after { content: '>' }</style>", "", "", nullptr},
      {"table that closes", "", "<table><tr><td>1<td>2</table>", "", "", nullptr},
      {"comment that closes", "", "<!-- <div> -->", "", "", nullptr},
      {"noscript that closes", "", "<noscript><p>Turn on scripts</p></NOSCRIPT >", "", "", nullptr},
      {"attribute with >", "", "<a title=\"a > b\" href='x>y'>x</a>", "", "", nullptr},
      {"formatting left open", "", "<b>Half <i>price", "", "", nullptr},
      {"paragraphs and items left open", "", "<p>One<p>Two<ul><li>a<li>b</ul>", "", "", nullptr},
      {"markup in the title", "Price > 5 & <b>now</b>", "<p>Buy</p>", "", "", nullptr},
      {"textarea and select that close", "", "<textarea>x</textarea><select><option>a</select>", "",
       "", nullptr},
      {"whole document pasted", "",
       "<html><head><title>T</title></head><body><p>x</p></body></html>", "", "", nullptr},
      // A new page travels as text until it is shown, and is put together apart from the rest:
      // nothing in it can reach the page before that.
      {"new page left open", "", "<p>Buy</p>", "Wait", "<div><script>var a = 1;", nullptr},
      {"new page's own ids", "", "", "Wait", "<div id=MainBody></div><p id='ExitDive'>", nullptr},
      {"new page closing what it did not open", "", "", "Wait",
       "<p>Stay</p></div></template></body></html><p>Spill</p>", nullptr},
      {"new page's title breaking out", "", "", "</title></script><div id=\"ExitDive\">", "x",
       nullptr},
      {"new page's comment and script", "", "", "<!--", "<!--<script></script>-->", nullptr},
      {"UTF-8 text", "Цена → ✓", "<p>价格 🔥</p><script>t.textContent = \"→ ✓\";</script>", "", "",
       nullptr},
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
      BuildPageWithParts(InputsOf({"", "", "<p>Buy</p>", "", "", nullptr}), LoadTemplate);
  const TBuiltPage broken = BuildPageWithParts(
      InputsOf({"", "", "<p>Buy</p><script>var a = 1;", "", "", nullptr}), LoadTemplate);
  const TBuiltPage newPage =
      BuildPageWithParts(InputsOf({"", "", "", "Wait", "<p>Stay</p>", nullptr}), LoadTemplate);
  const struct {
    const char* name;
    const TBuiltPage& built;
    std::string edited;
    std::optional<std::string> warning;
  } cases[] = {
      {"text added at the end", sound, sound.text + "\r\n<p>More</p>", std::nullopt},
      {"a script opened by hand", sound, edit(sound, "<p>Buy</p>", "<script>"),
       "Your edit of the finished page leaves a <script> element open, so the exit pop-up will "
       "not work."},
      {"the body's open script closed by hand", broken, edit(broken, "var a = 1;", "</script>"),
       std::nullopt},
      {"the pop-up's division renamed", sound, edit(sound, "<div id='Exit", "X", 4),
       "Your edit of the finished page changes the exit pop-up's own code, so the exit pop-up "
       "may not work."},
      {"markup added beside the new page's text", newPage,
       edit(newPage, "<p>Stay</p>", "</script><img src=x>"),
       "Your edit of the finished page puts an element of its own into ExitDive, so the exit "
       "pop-up will not work."},
      {"the new page's text ended by hand", newPage, edit(newPage, "<p>Stay", " </script>"),
       "Your edit of the finished page ends the text that the new page travels in, so the exit "
       "pop-up will not work."},
  };
  for (const auto& c : cases) {
    const TBuiltPage page = EditedPage(c.built, TTextEncoding::Windows1252, c.edited);
    EXPECT_EQ(page.text, c.edited) << c.name;
    EXPECT_EQ(CheckPage(page), c.warning) << c.name;
  }
}

// A page built in Windows-1252 and edited to hold a character it lacks is checked as UTF-8; the
// parts still cover it in order.
TEST(PageCheck, EditedPageInUtf8KeepsItsPartsInPlace) {
  const TBuiltPage built =
      BuildPageWithParts(InputsOf({"", "Caf\xe9", "<p>\x80 5</p>", "", "", nullptr}), LoadTemplate);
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
    const char* warning;  // null: the page is sound
  } cases[] = {
      {"<!DOCTYPE html>\r\n<html lang=de>\r\n<head>\r\n<style>p { color: red }</style>\r\n"
       "<script src=\"shop.js\"></script>\r\n</head>\r\n<body class=landing>",
       nullptr},
      {"<head><style>p { color: red }", "leaves a <style> element open"},
      {"<head><script>var shop = 1;", "leaves a <script> element open"},
      {"<head><!-- old styles", "leaves a comment (<!--) open"},
      {"<head><title>Offer", "leaves a <title> element open"},
      {"<head></head><body onbeforeunload=\"return null\">",
       "gives the page an onbeforeunload of its own"},
      // A tracking pixel: a browser that runs scripts reads a <noscript> as text.
      {"<head><noscript><img src=\"pixel.gif\"></noscript>", nullptr},
      {"<head><noscript><img src=\"pixel.gif\">", "leaves a <noscript> element open"},
      {"<svg><!", nullptr},
  };
  for (const auto& c : cases) {
    TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
    inputs.SalesPageHead = c.head;
    const std::optional<std::string> warning = CheckPage(BuildPageWithParts(inputs, LoadTemplate));
    if (c.warning == nullptr) {
      EXPECT_EQ(warning, std::nullopt) << c.head;
    } else {
      EXPECT_EQ(warning, Broken("The sales page head", c.warning)) << c.head;
    }
  }
}

// The program's charset label stays the one browsers find, or the check says the head hides it.
// (A tag left unfinished at the end of the head, "<meta content='", is warned of as such.)
TEST(PageCheck, WarnsWhenTheHeadHidesTheCharsetLabel) {
  const std::string hides =
      "The sales page head hides the page's charset label from browsers, so they may show its "
      "characters wrongly.";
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
    const std::optional<std::string> warning = CheckPage(BuildPageWithParts(inputs, LoadTemplate));
    EXPECT_EQ(warning == hides, c.hidden) << c.head << ": " << warning.value_or("none");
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
    const char* cause;
  } cases[] = {
      {"<!-- old box", "leaves a comment (<!--) open"},
      {"<script>var a = 1;", "leaves a <script> element open"},
      {"<style>p { color: red }", "leaves a <style> element open"},
      {"<textarea>", "leaves a <textarea> element open"},
  };
  for (const auto& c : cases) {
    std::string edited = built.text;
    edited.insert(edited.find(boxStart), std::string("\r\n") + c.inserted);
    EXPECT_EQ(CheckPage(EditedPage(built, TTextEncoding::Windows1252, edited)),
              "Your edit of the finished page " + std::string(c.cause) +
                  ", so the in-page message box will not work.")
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
  const std::string scripts =
      "The sales page head declares a Content-Security-Policy that forbids inline scripts, so the "
      "exit pop-up will not work.";
  const std::string styles =
      "The sales page head declares a Content-Security-Policy that forbids inline styles, so the "
      "in-page message box will show without its own look.";
  const struct {
    std::string policy;
    std::optional<std::string> withoutBox, withBox;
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
