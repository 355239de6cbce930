/*
 * Pins the built-in templates that LoadTemplate returns by name: their exact sizes, line counts,
 * endings and tokens, and the places of a few lines in JSCODE. The parameterized suite runs once
 * per row of its table and takes each test's name from the template's; the plain tests load what
 * they need themselves. No state is shared, so the tests can run in any order. A template whose
 * length changes fails here until its row is changed too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Error.h"
#include "core/Templates.h"
#include "tests/core/TestTemplates.h"

namespace valedix {
namespace {

struct TemplateShape {
  const char* name;
  size_t size;
  size_t lines;
  bool endsWithLineEnd;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const TemplateShape& shape, std::ostream* os) { *os << shape.name; }

class TemplateBytes : public testing::TestWithParam<TemplateShape> {};

TEST_P(TemplateBytes, HaveTheirSizeLinesAndEnding) {
  const TemplateShape& shape = GetParam();
  const std::string text = LoadTemplate(shape.name);
  EXPECT_EQ(text.size(), shape.size);

  size_t crLf = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at " << i;
      ++crLf;
      // Steps over the LF of the pair, which would otherwise reach the other branch and fail
      // there, since byte 10 is neither a tab nor printable ASCII.
      ++i;
    } else {
      ASSERT_TRUE(c == '\t' || (c >= 32 && c <= 126)) << "byte " << int(c) << " at " << i;
    }
  }
  // A last line without CR LF still counts as a line: JSCODE has 110 lines and 109 pairs,
  // SECONDARY_HTML 7 lines and 7 pairs.
  EXPECT_EQ(crLf, shape.endsWithLineEnd ? shape.lines : shape.lines - 1);
  EXPECT_EQ(text.ends_with("\r\n"), shape.endsWithLineEnd);
  if (!shape.endsWithLineEnd) {
    EXPECT_EQ(text.back(), '>');
  }
}

INSTANTIATE_TEST_SUITE_P(All, TemplateBytes,
                         testing::Values(TemplateShape{"JSCODE", 5018, 110, false},
                                         TemplateShape{"SECONDARY_HTML", 194, 7, true},
                                         TemplateShape{"STEP4_GEN_RADIOLOW", 118, 2, true},
                                         TemplateShape{"STEP4_GEN_RADIOUP", 232, 10, false},
                                         TemplateShape{"RESULT_TEMPLATE", 260, 15, false},
                                         TemplateShape{"INPAGE_MESSAGE", 12136, 243, false},
                                         // Kept byte for byte: pages made with it are read
                                         // back against it.
                                         TemplateShape{"INPAGE_MESSAGE_EARLIER_2", 11209, 229,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The leave-page message stands on line 10, as the one statement there, and the handler is set
// in the second script element, the last line of the template.
TEST(Templates, JsCodeReturnsTheMessageOnLineTen) {
  const auto lines = test::SplitCrLf(LoadTemplate("JSCODE"));
  // Must stop the test on a mismatch, since the fixed indexes below would run past a shorter
  // vector.
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines[9].size(), 178u);
  EXPECT_TRUE(lines[9].starts_with("\t\treturn \"*"));
  EXPECT_EQ(lines[107], "window.onbeforeunload = ExitPop;");
  EXPECT_EQ(lines[109], "</SCRIPT>");
}

TEST(Templates, EveryDollarBelongsToOneTokenOccurringOnce) {
  const std::pair<const char*, std::vector<std::string>> tokens[] = {
      {"JSCODE", {"$$$DIALOG_TEXT$$$"}},
      {"SECONDARY_HTML", {"$$$Step_2_SALES_PAGE_CODE$$$", "$$$SECONDARY_PAGE$$$"}},
      {"STEP4_GEN_RADIOLOW", {"$$$TITLE$$$", "$$$BODY$$$"}},
      {"STEP4_GEN_RADIOUP", {"$$$TITLE$$$", "$$$BODY$$$"}},
      {"RESULT_TEMPLATE", {"$$$TITLE$$$", "$$$TOP_JS_PART$$$", "$$$BOTTOM_DIVS_PART$$$"}},
      {"INPAGE_MESSAGE", {"$$$DIALOG_TEXT$$$", "$$$INPAGE_OPTIONS$$$"}},
      {"INPAGE_MESSAGE_EARLIER_2", {"$$$DIALOG_TEXT$$$", "$$$INPAGE_OPTIONS$$$"}},
  };
  for (const auto& [name, names] : tokens) {
    const std::string text = LoadTemplate(name);
    size_t dollars = 0;
    for (const std::string& token : names) {
      const size_t at = text.find(token);
      ASSERT_NE(at, std::string::npos) << name << " lacks " << token;
      EXPECT_EQ(text.find(token, at + 1), std::string::npos) << token << " twice in " << name;
      // A token has three dollars at each end. With each token found exactly once,
      // RESULT_TEMPLATE's three make 18, and any stray dollar pushes the count below past that
      // sum.
      dollars += 6;
    }
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '$')), dollars) << name;
  }
}

TEST(Templates, EachLoadIsAFreshCopy) {
  std::string first = LoadTemplate("JSCODE");
  first[0] = 'X';
  EXPECT_EQ(LoadTemplate("JSCODE")[0], '<');
}

TEST(Templates, UnknownNameFailsWithItsName) {
  // The lookup minds case: "jscode" must fail although JSCODE exists, and the message repeats the
  // name as it was asked for.
  for (const char* name : {"jscode", "NO_SUCH", ""}) {
    try {
      LoadTemplate(name);
      ADD_FAILURE() << "no error for '" << name << "'";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), "Resource " + std::string(name) + " not found");
    }
  }
}

}  // namespace
}  // namespace valedix
