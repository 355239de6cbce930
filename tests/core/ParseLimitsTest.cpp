#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"
#include "core/PageParts.h"
#include "tests/HostilePages.h"

namespace valedix {
namespace {

std::string Nested(size_t depth) { return test::Repeated("<div>", depth * 5); }

size_t Depth(const THtmlTree& tree) {
  size_t deepest = 0;
  for (const THtmlNode& node : tree.nodes) {
    size_t depth = 0;
    for (const THtmlNode* at = &node; at != &tree.Document(); at = &tree.Parent(*at)) ++depth;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

// The parser's limits: where each one stops a page, and what the user is told.
TEST(ParseLimits, EachLimitStopsThePageItBounds) {
  // <html>, <body> and the divs: 512 levels are the most.
  EXPECT_EQ(Depth(ParseHtml(Nested(510), TParseLimits())), 512u);
  try {
    ParseHtml(Nested(511), TParseLimits());
    ADD_FAILURE() << "513 levels parsed";
  } catch (const TTooComplex& error) {
    EXPECT_STREQ(error.what(), "elements nested more than 512 deep");
  }

  TParseLimits small;
  small.leastBytes = 1 << 20;
  small.bytesPerByte = 4;
  // Two million nodes from 29 KB.
  const std::string reopened = test::Numbered("<b id=", "><p>x", 29000);
  try {
    ParseHtml(reopened, small);
    ADD_FAILURE() << "the page stayed within 1 MiB";
  } catch (const TTooComplex& error) {
    EXPECT_STREQ(error.what(), "more than 1 MiB of memory to read");
  }
  EXPECT_NO_THROW(ParseHtml("<p>" + std::string(100000, 'x'), small));

  std::atomic<bool> cancel{true};
  TParseLimits cancelled;
  cancelled.cancel = &cancel;
  EXPECT_THROW(ParseHtml(test::Repeated("<p>x", 100000), cancelled), TCancelled);
}

// Without limits the parse takes what it needs, and gumbo's recursive free is never reached: a
// page nested 200,000 deep took it past the end of the stack.
TEST(ParseLimits, UnlimitedParseOfADeepPageDoesNotCrash) {
  const THtmlTree tree = ParseHtml(test::Repeated("<table><tr><td>", 15 * 70000));
  EXPECT_GT(tree.nodes.size(), 200000u);
}

// gumbo 0.10.1 adds up a numeric reference's digits in an int that overflows; browsers read any
// reference past U+10FFFF as U+FFFD. Offsets stay those of the page as written.
TEST(ParseLimits, ReferencesPastTheLastCharacterAreReplacementCharacters) {
  struct Case {
    const char* reference;
    const char* text;
  } const cases[] = {
      {"&#x10000004D;", "\xEF\xBF\xBD"},
      {"&#xFFFFFFFFF;", "\xEF\xBF\xBD"},
      {"&#1114112;", "\xEF\xBF\xBD"},
      {"&#99999999999;", "\xEF\xBF\xBD"},
      {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
      {"&#x4D;", "M"},
      {"&#x0000004D;", "M"},
  };
  for (const Case& c : cases) {
    const std::string page = std::string("<p id=\"") + c.reference + "\">" + c.reference + "</p>!";
    const THtmlTree tree = ParseHtml(page);
    const THtmlNode* p = tree.FirstElement("p");
    ASSERT_NE(p, nullptr) << c.reference;
    EXPECT_EQ(p->Attribute("id")->value, c.text) << c.reference;
    EXPECT_EQ(tree.TextOf(*p), c.text) << c.reference;
    EXPECT_EQ(page.substr(*p->endTagBegin), "</p>!") << c.reference;
  }
  // A page that ends inside a reference: gumbo reads one byte past its end.
  const THtmlTree tree = ParseHtml("<t e=&amp");
  EXPECT_EQ(tree.FirstElement("t"), nullptr);
  EXPECT_EQ(ParseHtml("<t e=&amp>").FirstElement("t")->Attribute("e")->value, "&");
}

// A page too complex to parse is still taken apart, and a head box too complex to parse still
// frames the page: both by their tags alone.
TEST(ParseLimits, TooComplexPagesAreTakenApartByTheirTags) {
  const std::string deep = Nested(600);
  const std::string page =
      "<html><head><title>Offer</title><header>h</header></head>\r\n"
      "<body class=x>" +
      deep + "</body></html>";
  const std::optional<TPageParts> parts = FindPageParts(page);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->note, TPageParts::TNote::TooComplex);
  EXPECT_EQ(parts->limit, (TLimitReached{TLimitReached::TLimit::Depth, 512}));
  EXPECT_EQ(TitleText(parts->title.Of(page)), "Offer");
  EXPECT_EQ(parts->body.Of(page), deep);
  EXPECT_EQ(PageHead(page, *parts), "<html><head><header>h</header></head>\r\n<body class=x>");

  TPageInputs inputs;
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageHead =
      "<!doctype html><html><head><header>" + deep + "</header></head><body class=x>";
  inputs.SalesPageMemo = "<p>Buy</p>";
  const std::string built = BuildPage(inputs);
  // The label and the title just inside the written <head>, the body after the written <body>.
  EXPECT_TRUE(built.starts_with("<!doctype html><html><head>\r\n<meta content="))
      << built.substr(0, 80);
  EXPECT_NE(built.find("<title>Offer</title>"), std::string::npos);
  EXPECT_NE(built.find("<body class=x>"), std::string::npos);
  EXPECT_EQ(built.find("<body>"), std::string::npos);
  EXPECT_NE(built.find("<p>Buy</p>"), std::string::npos);
}

}  // namespace
}  // namespace valedix
