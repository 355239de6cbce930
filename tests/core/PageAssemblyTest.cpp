#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Error.h"
#include "core/PageAssembly.h"
#include "core/TextReplace.h"
#include "tests/SamePageInputs.h"
#include "tests/core/TestTemplates.h"

namespace valedix {
namespace {

using test::SplitCrLf;

const std::string kStars(53, '*');

std::vector<std::string> TemplateLines(const char* name) { return SplitCrLf(LoadTemplate(name)); }

// Takes the dialog text already escaped, since it is put between the quotes as it is. The doubled
// backslashes leave a backslash and an n in the page, so the browser's script makes the line
// breaks and the whole message stays on one line of the page.
std::string MessageLine(std::string_view escapedDialog) {
  return "\t\treturn \"" + kStars + "\\n\\nWAIT -- " + std::string(escapedDialog) +
         " -- Click CANCEL button Now!\\n\\n" + kStars + "\"";
}

// The sizes of the page's fixed parts: the templates less their tokens.
constexpr size_t kSamePageFixed = 5357;  // RESULT_TEMPLATE, JSCODE and SECONDARY_HTML
constexpr size_t kNewPageFixed = 97;     // STEP4_GEN_RADIOLOW
constexpr size_t kPreviewFixed = 211;    // STEP4_GEN_RADIOUP

const std::string kDiveStart =
    "<div id='ExitDive' style='display:none; top:0; left:0; width:100%; height:500px; "
    "position:absolute;'>";

// Both texts must come in escaped for a script element already. The line break at the end is part
// of the new page, so the division's end tag that follows it starts a line of its own.
std::string NewPageLines(std::string_view title, std::string_view body) {
  return "<script type=\"text/x-exit-dive-title\">" + std::string(title) +
         "</script>\r\n<script type=\"text/x-exit-dive-body\">" + std::string(body) +
         "</script>\r\n";
}

// The assembly by plain substitution, every one searching the whole text built so far. For
// inputs without "$$$" and a dialog text needing no escape, BuildPage must match it.
std::string BuildPageBySearching(const TPageInputs& in) {
  // A typed line break is two bytes and so is the backslash and n that replaces it, so the dialog
  // text keeps its length. The size checks count on this when they add the plain length of the
  // dialog text.
  const std::string script = ReplaceFirst(LoadTemplate("JSCODE"), "$$$DIALOG_TEXT$$$",
                                          ReplaceAll(in.DialogText, "\r\n", "\\n"));
  std::string divisions = ReplaceFirst(LoadTemplate("SECONDARY_HTML"),
                                       "$$$Step_2_SALES_PAGE_CODE$$$", in.SalesPageMemo);
  std::string newPage = ReplaceFirst(LoadTemplate("STEP4_GEN_RADIOLOW"), "$$$TITLE$$$",
                                     EscapeScriptBlock(in.NewHTMLTitle));
  newPage = ReplaceFirst(newPage, "$$$BODY$$$", EscapeScriptBlock(in.NewHTMLBody));
  // The new page's lines are built for either choice but used only for a new page. Otherwise the
  // token gives way to nothing, and the division's end tag follows directly on the line after its
  // start tag.
  divisions = ReplaceFirst(divisions, "$$$SECONDARY_PAGE$$$", in.NewHTML ? newPage : "");
  std::string page =
      ReplaceFirst(LoadTemplate("RESULT_TEMPLATE"), "$$$TITLE$$$", in.SalesPageTitle);
  // The title is already in the page when this token is searched for. A title that held the same
  // token would draw the script to itself, which is why this assembly serves as a yardstick only
  // for inputs without token marks.
  page = ReplaceFirst(page, "$$$TOP_JS_PART$$$", script);
  return ReplaceFirst(page, "$$$BOTTOM_DIVS_PART$$$", divisions);
}

// The page's lines from the <body> on, for the sales body and the new page's lines given (none
// for the same page).
std::vector<std::string> BodyLines(const std::string& salesBody, const std::string& newPage) {
  // The first empty string is the blank line between the end of the script and the body tag.
  // Counted from the MainBody line, a sales body of one line stands at +1, the start of the
  // division at +5, and a new page's title and body at +6 and +7.
  std::vector<std::string> lines = {"", "<body>", "", "<div id=\"MainBody\">"};
  for (const std::string& line : SplitCrLf(salesBody)) lines.push_back(line);
  lines.insert(lines.end(), {"</div>", "", "", kDiveStart});
  // Adding the end tag before splitting serves both choices: the same page gives the end tag
  // alone, while a new page gives its own lines first and then the end tag, because its text ends
  // in a line break.
  for (const std::string& line : SplitCrLf(newPage + "</div>")) lines.push_back(line);
  lines.insert(lines.end(), {"", "", "</body>", "", "</html>"});
  return lines;
}

// The worked example, and the empty inputs with either choice: line by line, and in size.
TEST(PageAssembly, PagesLineByLine) {
  TPageInputs emptyNew = test::SamePageInputs("", "", "");
  emptyNew.NewHTML = true;
  TPageInputs newPage = test::SamePageInputs("Wait!", "My Offer", "<p>Buy</p>");
  newPage.NewHTML = true;
  newPage.NewHTMLTitle = "Before you go";
  newPage.NewHTMLBody = "<p>Half price</p>\r\n<script>go()</script>";
  // Each size is the fixed part plus the lengths as they stand in the page. In the worked example,
  // "Wait!" is 5, the escaped break 2 and "Half price today" 16, together 23; the title adds 8 and
  // the body 10. In the last case the new body counts 41, which is 40 typed bytes and the
  // backslash put into its "</script>".
  const struct {
    const char* name;
    TPageInputs inputs;
    std::string escapedDialog;
    std::string newPage;  // the lines the new page stands in, empty for the same page
    size_t size;
  } cases[] = {
      {"worked example",
       test::SamePageInputs("Wait!\r\nHalf price today", "My Offer", "<p>Buy</p>"),
       "Wait!\\nHalf price today", "", kSamePageFixed + 23 + 8 + 10},
      {"empty, same page", test::SamePageInputs("", "", ""), "", "", kSamePageFixed},
      {"empty, new page", emptyNew, "", NewPageLines("", ""), kSamePageFixed + kNewPageFixed},
      {"new page", newPage, "Wait!",
       NewPageLines("Before you go", "<p>Half price</p>\r\n<script>go()<\\/script>"),
       kSamePageFixed + kNewPageFixed + 5 + 8 + 10 + 13 + 41},
  };
  const auto result = TemplateLines("RESULT_TEMPLATE");
  const auto js = TemplateLines("JSCODE");
  for (const auto& c : cases) {
    const std::string page = BuildPage(c.inputs);
    EXPECT_EQ(page.size(), c.size) << c.name;
    EXPECT_FALSE(page.ends_with("\r\n")) << c.name;

    std::vector<std::string> expected(result.begin(), result.begin() + 4);
    expected.push_back("<title>" + c.inputs.SalesPageTitle + "</title>");
    expected.push_back("");
    expected.insert(expected.end(), js.begin(), js.begin() + 9);
    expected.push_back(MessageLine(c.escapedDialog));
    // Index 9 of the script template is left out, as the filled-in message line has just taken its
    // place.
    expected.insert(expected.end(), js.begin() + 10, js.end());
    for (const std::string& line : BodyLines(c.inputs.SalesPageMemo, c.newPage)) {
      expected.push_back(line);
    }
    EXPECT_EQ(SplitCrLf(page), expected) << c.name;
  }
}

TEST(PageAssembly, InputsOfTheChoiceNotInForceHaveNoEffect) {
  TPageInputs inputs = test::SamePageInputs("hi", "T", "B");
  const std::string samePage = BuildPage(inputs);
  // The new page's title and body are filled in but the choice stays on the same page, so they
  // must not change a byte. The second half turns this round and varies the preview's box while a
  // new page is chosen.
  TPageInputs otherNew = inputs;
  otherNew.NewHTMLTitle = "ignored title";
  otherNew.NewHTMLBody = "ignored body";
  EXPECT_EQ(BuildPage(otherNew), samePage);

  inputs.NewHTML = true;
  inputs.NewHTMLTitle = "New";
  inputs.NewHTMLBody = "<p>new</p>";
  const std::string newPage = BuildPage(inputs);
  TPageInputs otherPreview = inputs;
  otherPreview.CopyOfStep2Html = "anything at all";
  EXPECT_EQ(BuildPage(otherPreview), newPage);
  // Searching for the start tag, the new page and the end tag as one string also proves that
  // nothing else stands in the division.
  EXPECT_NE(newPage.find(kDiveStart + "\r\n" + NewPageLines("New", "<p>new</p>") + "</div>"),
            std::string::npos);
}

// The sales page goes into the page once, whatever the preview's box holds: the page behind the
// pop-up is the one the visitor already has.
TEST(PageAssembly, SamePageHoldsTheSalesPageOnce) {
  TPageInputs inputs = test::SamePageInputs("", "T", "<p id=buy>Buy</p>");
  const std::string page = BuildPage(inputs);
  inputs.CopyOfStep2Html = "stale preview\r\nedited";
  EXPECT_EQ(BuildPage(inputs), page);
  size_t copies = 0;
  // Going on from one byte after each match finds every further copy, so a second copy of the
  // sales page anywhere in the page would raise the count.
  for (size_t at = page.find("<p id=buy>"); at != std::string::npos;
       at = page.find("<p id=buy>", at + 1)) {
    ++copies;
  }
  EXPECT_EQ(copies, 1u);
  EXPECT_NE(page.find(kDiveStart + "\r\n</div>"), std::string::npos);
}

TEST(PageAssembly, FirstMissingTemplateEndsTheBuild) {
  // The cases fix the order in which templates are asked for: script, divisions, new page, result,
  // in-page message. Each list leaves out several templates and expects the error to name the
  // first in that order. The new page's template is needed even for the same page, as the third
  // case shows, while the in-page message's template is needed only with its option.
  const struct {
    std::set<std::string, std::less<>> missing;
    bool newPage;
    const char* message;
    bool inPageMessage = false;
  } cases[] = {
      {{"JSCODE", "SECONDARY_HTML", "STEP4_GEN_RADIOLOW", "RESULT_TEMPLATE"},
       false,
       "Resource JSCODE not found"},
      {{"SECONDARY_HTML", "STEP4_GEN_RADIOLOW", "RESULT_TEMPLATE"},
       true,
       "Resource SECONDARY_HTML not found"},
      {{"STEP4_GEN_RADIOLOW", "RESULT_TEMPLATE"}, false, "Resource STEP4_GEN_RADIOLOW not found"},
      {{"STEP4_GEN_RADIOLOW"}, true, "Resource STEP4_GEN_RADIOLOW not found"},
      {{"RESULT_TEMPLATE"}, false, "Resource RESULT_TEMPLATE not found"},
      {{"RESULT_TEMPLATE", "INPAGE_MESSAGE"}, false, "Resource RESULT_TEMPLATE not found", true},
      {{"INPAGE_MESSAGE"}, true, "Resource INPAGE_MESSAGE not found", true},
  };
  for (const auto& c : cases) {
    TPageInputs inputs;
    inputs.NewHTML = c.newPage;
    inputs.InPageMessage = c.inPageMessage;
    try {
      BuildPage(inputs, test::TemplatesWithout(c.missing));
      // Reached only when the build succeeds. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // The preview's template is not part of the page, nor the in-page box's without its option.
  EXPECT_NO_THROW(
      BuildPage(TPageInputs{}, test::TemplatesWithout({"STEP4_GEN_RADIOUP", "INPAGE_MESSAGE"})));
  // The preview does need its own template, so the same gap that leaves the page alone above ends
  // the preview with an error.
  EXPECT_THROW(BuildSamePagePreview(TPageInputs{}, test::TemplatesWithout({"STEP4_GEN_RADIOUP"})),
               Error);
}

// Each input holds every token; each must land verbatim where it belongs, and every template
// token must still be replaced.
TEST(PageAssembly, TypedTokensAreNeverReplaced) {
  const std::string allTokens =
      "$$$DIALOG_TEXT$$$ $$$Step_2_SALES_PAGE_CODE$$$ $$$SECONDARY_PAGE$$$ $$$TITLE$$$ "
      "$$$BODY$$$ $$$TOP_JS_PART$$$ $$$BOTTOM_DIVS_PART$$$";
  for (const bool newPage : {false, true}) {
    TPageInputs inputs;
    inputs.DialogText = "D " + allTokens;
    inputs.SalesPageTitle = "ST " + allTokens;
    inputs.SalesPageMemo = "SM " + allTokens;
    inputs.NewHTML = newPage;
    inputs.NewHTMLTitle = "NT " + allTokens;
    inputs.NewHTMLBody = "NB " + allTokens;
    // The preview is filled from inputs full of tokens too. If it found its way into the page, the
    // count of marks and the size below would both be too high.
    inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
    const std::string page = BuildPage(inputs);

    const auto lines = SplitCrLf(page);
    EXPECT_EQ(lines[4], "<title>ST " + allTokens + "</title>");
    EXPECT_EQ(lines[15], MessageLine("D " + allTokens));
    const size_t mainBody =
        std::find(lines.begin(), lines.end(), "<div id=\"MainBody\">") - lines.begin();
    // Guards the indexes up to +7 used below, so a page that is too short stops the test instead
    // of being read past its end.
    ASSERT_LT(mainBody + 7, lines.size());
    EXPECT_EQ(lines[mainBody + 1], "SM " + allTokens);
    if (newPage) {
      EXPECT_EQ(lines[mainBody + 6] + "\r\n" + lines[mainBody + 7] + "\r\n",
                NewPageLines("NT " + allTokens, "NB " + allTokens));
    }
    // Typed text is the only place "$$$" remains: each input that reaches the page holds seven
    // tokens of two marks each.
    size_t marks = 0;
    // Stepping by three moves past the whole mark, so no "$$$" is counted twice. A token has a
    // mark at each end and each input holds seven tokens, which makes 14 marks an input: 42 for
    // the same page and 70 for a new one.
    for (size_t at = 0; (at = page.find("$$$", at)) != std::string::npos; at += 3) ++marks;
    const size_t inputsInPage = newPage ? 5 : 3;
    EXPECT_EQ(marks, inputsInPage * 7u * 2u) << (newPage ? "new page" : "same page");
    const size_t behind =
        newPage ? kNewPageFixed + inputs.NewHTMLTitle.size() + inputs.NewHTMLBody.size() : 0;
    // Plain lengths are enough here because the tokens hold nothing that any of the escapes would
    // lengthen.
    EXPECT_EQ(page.size(), kSamePageFixed + inputs.DialogText.size() +
                               inputs.SalesPageTitle.size() + inputs.SalesPageMemo.size() + behind);
  }
}

TEST(PageAssembly, PreviewKeepsTypedTokens) {
  // Title and body each hold the other's token. Filling in one and then searching the result for
  // the other would put a text in the wrong place, so both must be placed without searching typed
  // text.
  TPageInputs inputs;
  inputs.SalesPageTitle = "$$$BODY$$$";
  inputs.SalesPageMemo = "$$$TITLE$$$";
  const auto lines = SplitCrLf(BuildSamePagePreview(inputs));
  EXPECT_EQ(lines[4], "  <title>$$$BODY$$$</title>");
  EXPECT_EQ(lines[7], "$$$TITLE$$$");
}

TEST(PageAssembly, DialogTextBecomesAScriptStringShowingWhatWasTyped) {
  // A CR and LF together count as one typed break and become one \n, while either of them alone
  // keeps its own escape. In "\r\r\n" the first CR is therefore alone and the other two are a
  // pair. Every "<" is written as \x3C, so neither "</script>" nor "<!--" can appear in the page's
  // script. A zero byte becomes \x00 with exactly two digits, so the "2" after it stays a
  // character of its own; its literal is split in two because C++ would otherwise read \02 as one
  // octal escape.
  const struct {
    std::string typed;
    const char* script;
  } cases[] = {
      {"plain text", "plain text"},
      {"Line one\r\n\r\nLine three", "Line one\\n\\nLine three"},
      {"ends with a break\r\n", "ends with a break\\n"},
      {"\r\r\n", "\\r\\n"},
      {"lone\rCR", "lone\\rCR"},
      {"lone\nLF", "lone\\nLF"},
      {"\n\r", "\\n\\r"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"it's", "it's"},
      {"C:\\path\\", "C:\\\\path\\\\"},
      {"</script><script>alert(1)</script>", "\\x3C/script>\\x3Cscript>alert(1)\\x3C/script>"},
      {"<!-- & -->", "\\x3C!-- & -->"},
      {"tab\there", "tab\there"},
      {"caf\xe9 \x80 \xff", "caf\xe9 \x80 \xff"},
      {std::string("one\0"
                   "2",
                   5),
       "one\\x002"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeDialogText(c.typed), c.script) << "typed: " << c.typed;
    const auto lines = SplitCrLf(BuildPage(test::SamePageInputs(c.typed, "", "")));
    // The message can be read as a single line only because the escaping leaves no line break in
    // it.
    EXPECT_EQ(lines[15], MessageLine(c.script)) << "typed: " << c.typed;
  }
}

// The option adds the in-page box's script between the pages and the end of the body, holding
// the dialog text as the same script string as the leave-page message; the rest stays the same.
TEST(PageAssembly, InPageMessageAddsItsScriptBeforeTheEndOfTheBody) {
  const std::string tail = "\r\n\r\n</body>\r\n\r\n</html>";
  const std::string dialogs[] = {
      "Wait!\r\nSay \"yes\" </script><!-- \\ caf\xe9",
      "$$$DIALOG_TEXT$$$ $$$BOTTOM_DIVS_PART$$$",
      "",
  };
  for (const std::string& dialog : dialogs) {
    for (const bool newPage : {false, true}) {
      TPageInputs inputs = test::SamePageInputs(dialog, "T", "<p>B</p>");
      inputs.NewHTML = newPage;
      inputs.NewHTMLBody = "<p>N</p>";
      const std::string without = BuildPage(inputs);
      inputs.InPageMessage = true;
      const std::string with = BuildPage(inputs);

      ASSERT_TRUE(without.ends_with(tail));
      const std::string inPage = ReplaceFirst(
          ReplaceFirst(LoadTemplate("INPAGE_MESSAGE"), "$$$DIALOG_TEXT$$$",
                       EscapeDialogText(dialog)),
          "$$$INPAGE_OPTIONS$$$",
          "{\"often\":\"visit\",\"days\":7,\"edge\":5,\"grace\":0,\"delay\":1000,\"flick\":true,"
          "\"back\":false,\"caption\":\"\",\"link\":\"\",\"events\":true}");
      EXPECT_EQ(with, without.substr(0, without.size() - tail.size()) + inPage + tail)
          << "dialog: " << dialog << (newPage ? ", new page" : ", same page");
    }
  }
}

TEST(PageAssembly, OtherInputsAndHighBytesGoInUnchanged) {
  std::string everyByte;
  // Bytes 1 to 255 in order, with "$" exchanged for "x". The "<" is followed by "=", which starts
  // none of the sequences that are escaped in a new page, so the same string is expected unchanged
  // in all the places it is put.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b == '$' ? 'x' : b);
  TPageInputs inputs = test::SamePageInputs("", everyByte, "<b>\"&'\\</b>" + everyByte);
  inputs.NewHTML = true;
  inputs.NewHTMLTitle = everyByte;
  inputs.NewHTMLBody = everyByte;
  const std::string page = BuildPage(inputs);
  EXPECT_NE(page.find("<title>" + everyByte + "</title>"), std::string::npos);
  EXPECT_NE(page.find(NewPageLines(everyByte, everyByte)), std::string::npos);
  EXPECT_NE(page.find("<div id=\"MainBody\">\r\n<b>\"&'\\</b>" + everyByte), std::string::npos);
  EXPECT_NE(page.find("charset=ISO-8859-1"), std::string::npos);
}

// A new page's title and body are the text of script elements that no browser runs: nothing in
// them may end the element or open a comment in it (after which a "<script" would make the
// element run on past its end tag), and the page's script reads back exactly what was typed.
TEST(PageAssembly, NewPageTextCannotLeaveItsScriptElement) {
  // A backslash goes in after "<" where "/script" in any case, "!--" or another backslash follows.
  // The last of these keeps the way back unique: a typed "<\/script" becomes "<\\/script", so it
  // cannot be confused with the escaped form of "</script". The match looks no further than the
  // word, so "</scripts" is escaped too, while "</scrip" at the end of the text is left alone.
  const struct {
    std::string typed;
    std::string inPage;
  } cases[] = {
      {"<p>plain</p><img src=x>", "<p>plain</p><img src=x>"},
      {"</script><script>alert(1)</script>", "<\\/script><script>alert(1)<\\/script>"},
      {"</SCRIPT ></ScRiPt/></scripts>", "<\\/SCRIPT ><\\/ScRiPt/><\\/scripts>"},
      {"<!-- <script> -->", "<\\!-- <script> -->"},
      {"<!--<script>", "<\\!--<script>"},
      {"<!- <! <!>", "<!- <! <!>"},
      {"</template></div></body></style>", "</template></div></body></style>"},
      {"<\\/script> <\\\\ <\\!--", "<\\\\/script> <\\\\\\ <\\\\!--"},
      {"ends with <", "ends with <"},
      {"ends with </scrip", "ends with </scrip"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeScriptBlock(c.typed), c.inPage) << c.typed;
    EXPECT_EQ(UnescapeScriptBlock(c.inPage), c.typed) << c.typed;
    TPageInputs inputs;
    inputs.NewHTML = true;
    inputs.NewHTMLTitle = c.typed;
    inputs.NewHTMLBody = c.typed;
    EXPECT_NE(BuildPage(inputs).find(NewPageLines(c.inPage, c.inPage)), std::string::npos)
        << c.typed;
  }
  // Long texts are searched many bytes at a time: each sequence at every place in and across
  // such blocks, with look-alikes around it.
  for (const std::string_view sequence : {"</ScRipt", "<!--", "<\\"}) {
    // The filler is 19 bytes long and repeats to 304, and the sequence overwrites as many bytes as
    // it has. Moving it through 200 places puts it at every offset in a block and across the
    // borders between blocks.
    for (size_t at = 0; at < 200; ++at) {
      const std::string filler = "<a</b<!-x</c<c/c<!<";
      std::string typed;
      while (typed.size() < 300) typed += filler;
      typed.replace(at, sequence.size(), sequence);
      const std::string inPage = EscapeScriptBlock(typed);
      // One byte more means that exactly one backslash was added, so none of the look-alikes was
      // taken for a sequence. The next check shows that it stands right after the "<" of the real
      // one.
      EXPECT_EQ(inPage.size(), typed.size() + 1) << sequence << " at " << at;
      EXPECT_EQ(inPage.substr(at, 2), std::string("<\\")) << sequence << " at " << at;
      EXPECT_EQ(UnescapeScriptBlock(inPage), typed) << sequence << " at " << at;
    }
  }
}

TEST(PageAssembly, Utf8PageSaysSoInEveryLabelAndKeepsItsInputs) {
  const std::string message = "Price \xE2\x86\x92 \xE2\x9C\x93 \xF0\x9F\x94\xA5";  // → ✓ 🔥
  const std::string title = "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0";                    // Цена
  const std::string body = "<p>\xE4\xBB\xB7\xE6\xA0\xBC</p>";                      // 价格
  for (const bool newPage : {false, true}) {
    TPageInputs inputs;
    inputs.Encoding = TTextEncoding::Utf8;
    inputs.DialogText = message;
    inputs.SalesPageTitle = title;
    inputs.SalesPageMemo = body;
    inputs.NewHTML = newPage;
    inputs.NewHTMLTitle = title;
    inputs.NewHTMLBody = body;
    inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);

    const TBuiltPage page = BuildPageWithParts(inputs, LoadTemplate);
    EXPECT_EQ(page.text.find("ISO-8859-1"), std::string::npos) << newPage;
    // With the other encoding's name ruled out above, a single label here means that the page
    // declares its encoding once and as UTF-8.
    size_t labels = 0;
    for (size_t at = page.text.find("charset=UTF-8\""); at != std::string::npos;
         at = page.text.find("charset=UTF-8\"", at + 1)) {
      ++labels;
    }
    EXPECT_EQ(labels, 1u);
    EXPECT_NE(page.text.find("<title>" + title + "</title>"), std::string::npos);
    EXPECT_NE(page.text.find("WAIT -- " + message + " -- "), std::string::npos);
    EXPECT_NE(page.text.find("<div id=\"MainBody\">\r\n" + body), std::string::npos);

    // The parts cover the page in order, each holding what its box holds.
    size_t covered = 0;
    for (const TPagePart& part : page.parts) {
      // Each part must begin where the one before it ended, and the last must end with the page.
      // Together this rules out gaps, overlaps and parts out of order.
      EXPECT_EQ(part.begin, covered);
      covered = part.end;
      const std::string text = page.text.substr(part.begin, part.end - part.begin);
      if (part.source == TPageSource::SalesPageMemo) {
        EXPECT_EQ(text, body);
      }
      if (part.source == TPageSource::SalesPageTitle) {
        EXPECT_EQ(text, title);
      }
      if (part.source == TPageSource::NewHTMLBody) {
        EXPECT_EQ(text, body);
      }
    }
    EXPECT_EQ(covered, page.text.size());
  }
}

// For inputs with no "$$$" and a dialog needing no escape, the page is byte for byte the one the
// search-everything assembly gives, and its length follows the size rule.
TEST(PageAssembly, MatchesSearchingAssemblyWhenNoInputHoldsATokenMark) {
  // The fixed seed gives the same inputs on every run, so the case number in a failure is enough
  // to find it again.
  std::mt19937 random(20261222);
  // Makes up to 39 bytes, or 40 when a line break lands at the end. A "$" comes only from its own
  // branch, and the last loop breaks up each run of three: "$$$$$" becomes "$x$$$" and then
  // "$x$x$". Dialog texts also lose the characters that need an escape, but keep whole line
  // breaks, which the plain assembly converts itself.
  const auto randomText = [&random](bool forDialog) {
    std::string text;
    const size_t length = random() % 40;
    while (text.size() < length) {
      const int pick = random() % 10;
      if (pick == 0) {
        text += "\r\n";
      } else if (pick == 1) {
        text += '$';
      } else {
        char c = static_cast<char>(random() % 256);
        if (c == '$') c = 'd';
        if (forDialog &&
            (c == '\r' || c == '\n' || c == '\\' || c == '"' || c == '<' || c == '\0')) {
          c = '.';
        }
        text += c;
      }
    }
    while (text.find("$$$") != std::string::npos) text.replace(text.find("$$$"), 3, "$x$");
    return text;
  };
  for (int i = 0; i < 2000; ++i) {
    TPageInputs in;
    in.DialogText = randomText(true);
    in.SalesPageTitle = randomText(false);
    in.SalesPageMemo = randomText(false);
    in.NewHTML = random() % 2;
    in.NewHTMLTitle = randomText(false);
    in.NewHTMLBody = randomText(false);
    in.CopyOfStep2Html = random() % 2 ? BuildSamePagePreview(in) : randomText(false);
    const std::string page = BuildPage(in);
    ASSERT_EQ(page, BuildPageBySearching(in)) << "case " << i;
    // Random text may hold "<" followed by a backslash, which grows by a byte, so the new page is
    // counted by its escaped length. The typed lengths do for the other inputs.
    const size_t behind = in.NewHTML ? kNewPageFixed + EscapeScriptBlock(in.NewHTMLTitle).size() +
                                           EscapeScriptBlock(in.NewHTMLBody).size()
                                     : 0;
    ASSERT_EQ(page.size(), kSamePageFixed + in.DialogText.size() + in.SalesPageTitle.size() +
                               in.SalesPageMemo.size() + behind);
    // The preview takes the title and the sales body without escaping, whichever choice is set.
    ASSERT_EQ(BuildSamePagePreview(in).size(),
              kPreviewFixed + in.SalesPageTitle.size() + in.SalesPageMemo.size());
  }
}

}  // namespace
}  // namespace valedix

namespace valedix {
namespace {

// The text between `from` and `to` in a page.
std::string Between(const std::string& page, std::string_view from, std::string_view to) {
  const size_t begin = page.find(from) + from.size();
  return page.substr(begin, page.find(to, begin) - begin);
}

// A page built in the sales page's frame is the templates' script and divisions in that frame, the
// label and the title at the head's start and the script at its end; the frame's own text stays
// as written, and a doctype or <body> tag it lacks comes from the templates.
TEST(PageAssembly, PageIsBuiltInTheSalesPageFrame) {
  const std::string doctype =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n";
  const struct {
    const char* name;
    std::string frame;
    // The frame cut where the program adds to it: before the label, the rest of the head, and
    // what follows the head.
    std::string start, head, end;
  } cases[] = {
      {"a whole frame",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta name=\"viewport\" "
       "content=\"width=device-width\">\r\n<style>body { color: red }</style>\r\n</head>\r\n"
       "<body class=\"landing\">",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>",
       "\r\n<meta name=\"viewport\" content=\"width=device-width\">\r\n<style>body { color: red "
       "}</style>\r\n",
       "</head>\r\n<body class=\"landing\">"},
      {"the head's elements alone", "<link rel=\"stylesheet\" href=\"offer.css\">", "",
       "<link rel=\"stylesheet\" href=\"offer.css\">", ""},
      {"no head", "<!DOCTYPE html><html lang=ar dir=rtl><body class=x>",
       "<!DOCTYPE html><html lang=ar dir=rtl>", "", "<body class=x>"},
      {"a head left open", "<!DOCTYPE html><head><style>p {}</style><body>",
       "<!DOCTYPE html><head>", "<style>p {}</style>", "<body>"},
  };
  for (const bool newPage : {false, true}) {
    TPageInputs inputs = test::SamePageInputs("Wait!", "Offer", "<p>Buy</p>");
    inputs.NewHTML = newPage;
    inputs.NewHTMLBody = "<p>Half price</p>";
    const std::string unframed = BuildPage(inputs);
    const std::string script = Between(unframed, "</title>\r\n\r\n", "\r\n\r\n<body>");
    const std::string divisions = Between(unframed, "<body>\r\n\r\n", "\r\n\r\n</body>");
    for (const auto& c : cases) {
      inputs.SalesPageHead = c.frame;
      const bool hasDoctype = c.frame.starts_with("<!DOCTYPE");
      const bool hasBody = c.frame.find("<body") != std::string::npos;
      const std::string title =
          "\r\n<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">"
          "\r\n<title>Offer</title>\r\n";
      EXPECT_EQ(BuildPage(inputs), (hasDoctype ? "" : doctype) + c.start + title + c.head + "\r\n" +
                                       script + "\r\n" + c.end + (hasBody ? "" : "\r\n<body>") +
                                       "\r\n\r\n" + divisions + "\r\n\r\n</body>\r\n\r\n</html>")
          << c.name;
      EXPECT_EQ(BuildSamePagePreview(inputs),
                (hasDoctype ? "" : doctype) + c.start + title + c.head + c.end +
                    (hasBody ? "" : "\r\n<body>") +
                    "\r\n\r\n<p>Buy</p>\r\n\r\n</body>\r\n\r\n</html>")
          << c.name;
    }
  }
}

// In a UTF-8 page the label the program puts first says so, and the frame is a part of its own.
TEST(PageAssembly, FramedPageNamesItsEncodingAndItsParts) {
  TPageInputs inputs;
  inputs.Encoding = TTextEncoding::Utf8;
  inputs.SalesPageTitle = "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0";
  inputs.SalesPageHead = "<!DOCTYPE html><html lang=ru><head><style>p {}</style></head><body>";
  inputs.SalesPageMemo = "<p>x</p>";
  const TBuiltPage page = BuildPageWithParts(inputs, LoadTemplate);
  EXPECT_TRUE(
      page.text.starts_with("<!DOCTYPE html><html lang=ru><head>\r\n<meta content=\"text/"
                            "html; charset=UTF-8\" http-equiv=\"content-type\">"));
  std::string head;
  for (const TPagePart& part : page.parts) {
    if (part.source == TPageSource::SalesPageHead) {
      head += page.text.substr(part.begin, part.end - part.begin);
    }
  }
  EXPECT_EQ(head, inputs.SalesPageHead);
}

}  // namespace
}  // namespace valedix

namespace valedix {
namespace {

// The options travel as a script object: numbers held to their limits, texts as script strings,
// and only a web address as the link.
TEST(PageAssembly, InPageOptionsTravelAsAScriptObject) {
  TInPageOptions options;
  options.Often = TInPageOptions::TOften::EveryFewDays;
  options.Days = -3;
  options.EdgePx = 100000;
  options.GraceMs = 250;
  options.DelayMs = -1;
  options.Flick = false;
  options.BackButton = true;
  options.Caption = "Take \"it\" </script>\r\nnow";
  options.Link = "https://example.com/offer?a=1&b=2";
  options.Events = false;
  EXPECT_EQ(InPageOptionsScript(options),
            "{\"often\":\"days\",\"days\":1,\"edge\":200,\"grace\":250,\"delay\":0,\"flick\":false,"
            "\"back\":true,\"caption\":\"Take \\\"it\\\" \\x3C/script>\\nnow\",\"link\":"
            "\"https://example.com/offer?a=1&b=2\",\"events\":false}");

  const struct {
    const char* link;
    bool accepted;
  } links[] = {
      {"https://example.com/", true},     {"HTTP://example.com", true},
      {"http://example.com/a?b#c", true}, {"", false},
      {"javascript:alert(1)", false},     {"https://", false},
      {"https:///path", false},           {"ftp://example.com", false},
      {"//example.com", false},           {"https://exa mple.com", false},
      {"https://example.com/\"x", false}, {"https://example.com/\tx", false},
      {"data:text/html,hi", false},       {" https://example.com", false},
  };
  for (const auto& c : links) {
    EXPECT_EQ(IsInPageLink(c.link), c.accepted) << c.link;
    options.Link = c.link;
    EXPECT_EQ(InPageOptionsScript(options).find(c.link[0] != 0 ? c.link : "\"link\":\"\"") !=
                  std::string::npos,
              c.accepted || c.link[0] == 0)
        << c.link;
  }
}

}  // namespace
}  // namespace valedix
