#include <gtest/gtest.h>

#include <string>

#include "core/PageParts.h"

namespace valedix {
namespace {

struct PartsCase {
  const char* what;
  std::string page;
  std::string title;  // as the box gets it
  std::string body;
};

TEST(PageParts, TitleAndBodyByTable) {
  // Title text has its runs of white space made into one space and its ends trimmed, so "Big
  // Sale\r\n Now" becomes "Big Sale Now"; references such as &amp; stay as written. The body keeps
  // its line breaks. Its end is found by parsing, so a "</body>" in a script, comment or attribute
  // does not count.
  const PartsCase cases[] = {
      {"plain page",
       "<!DOCTYPE html>\r\n<html><head><title>Offer</title></head><body>\r\n<p>Hi</p>\r\n"
       "</body></html>\r\n",
       "Offer", "\r\n<p>Hi</p>\r\n"},
      {"upper case and attributes with > and quotes",
       "<HTML LANG=\"en\"><HEAD><TITLE id=t>Big  Sale\r\n Now</TITLE></HEAD>"
       "<BODY class=\"a>b\" onload='go(\"</body>\")'\r\n data-x=1>X<BR></BODY></HTML>",
       "Big Sale Now", "X<BR>"},
      {"</body> in a script string",
       "<title>S</title><body><script>var s = \"</body>\";</script>Y</body>", "S",
       "<script>var s = \"</body>\";</script>Y"},
      {"</body> in a comment", "<body>a<!-- </body> -->b</body>", "", "a<!-- </body> -->b"},
      {"no body tags: after </head>", "<html><head><title>T</title></head>\r\n<p>x</p>\r\n</html>",
       "T", "\r\n<p>x</p>\r\n"},
      {"no body tags and no </head>: from the first content", "<title>T</title>\r\n<p>x</p>", "T",
       "<p>x</p>"},
      {"a body without its head", "<p>only</p>\r\n", "", "<p>only</p>\r\n"},
      {"no </body>: to the end", "<body>z\r\n", "", "z\r\n"},
      {"no </body>: to </html>", "<body>z</html>\r\n", "", "z"},
      {"what follows </body> stays out", "<body>a</body>\r\n<p>late</p>", "", "a"},
      {"references stay as written", "<title>\t Tom &amp; Jerry\r\n</title><body>&lt;</body>",
       "Tom &amp; Jerry", "&lt;"},
      {"the first title of the page, not an SVG one",
       "<body><svg><title>icon</title></svg><title>Late</title></body>", "Late",
       "<svg><title>icon</title></svg><title>Late</title>"},
      {"UTF-8 kept byte for byte",
       "<title>Caf\xc3\xa9</title><body>\xe2\x82\xac \xf0\x9f\x94\xa5</body>", "Caf\xc3\xa9",
       "\xe2\x82\xac \xf0\x9f\x94\xa5"},
      {"a title left open runs to the end", "<title>Open\r\n", "Open", ""},
      {"doctype alone", "<!doctype html>", "", ""},
      {"empty body", "<html><body></body></html>", "", ""},
  };
  for (const PartsCase& c : cases) {
    const std::optional<TPageParts> parts = FindPageParts(c.page);
    // Has to stop the test, as the lines below read through the optional.
    ASSERT_TRUE(parts) << c.what;
    EXPECT_EQ(TitleText(parts->title.Of(c.page)), c.title) << c.what;
    EXPECT_EQ(parts->body.Of(c.page), c.body) << c.what;
  }
}

TEST(PageParts, TextThatIsNoHtmlPageIsRefused) {
  // A tag somewhere in the text is not enough: the JSON and the XML hold some, and the image data
  // even holds "<html>". That last string is given a length because it contains zero bytes, at
  // which a plain literal would be cut off.
  const std::string notPages[] = {
      "",
      "Just a note, no markup.\r\n",
      "{\"title\": \"<none>\"}",
      "<note><to>Tove</to></note>",
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR<html>", 23),
  };
  for (const std::string& text : notPages) EXPECT_FALSE(FindPageParts(text)) << text;
}

}  // namespace
}  // namespace valedix

namespace valedix {
namespace {

// The page head box gets what comes before the body, less the title and the charset labels that
// the program writes itself; a line left empty by them goes too.
TEST(PageParts, PageHeadByTable) {
  const struct {
    const char* what;
    std::string page;
    std::string head;
  } cases[] = {
      {"a whole head",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
       "  <title>Angebot</title>\r\n  <meta name=\"viewport\" content=\"width=device-width\">\r\n"
       "  <link rel=\"stylesheet\" href=\"a.css\">\r\n</head>\r\n<body class=\"landing\">\r\n<p>x"
       "</p></body></html>",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n  <meta name=\"viewport\" "
       "content=\"width=device-width\">\r\n  <link rel=\"stylesheet\" href=\"a.css\">\r\n"
       "</head>\r\n<body class=\"landing\">"},
      {"on one line",
       "<head><META HTTP-EQUIV=Content-Type CONTENT=\"text/html; charset=windows-1252\"><title>T"
       "</title><style>p{}</style></head><body>x</body>",
       "<head><style>p{}</style></head><body>"},
      {"a head of nothing but a title", "<html><head><title>T</title></head><body>x",
       "<html><head></head><body>"},
      {"a title and a label in the body stay there",
       "<body><title>Late</title><meta charset=utf-8>", "<body>"},
      {"no body tag", "<html><head><base href=\"https://example.com/\"></head>\r\n<p>x",
       "<html><head><base href=\"https://example.com/\"></head>"},
      {"a fragment has none", "  <p>only</p>", ""},
      {"nor does a page of a title alone", "<title>T</title>\n<p>x</p>", ""},
  };
  for (const auto& c : cases) {
    const std::optional<TPageParts> parts = FindPageParts(c.page);
    ASSERT_TRUE(parts) << c.what;
    EXPECT_EQ(PageHead(c.page, *parts), c.head) << c.what;
  }
}

}  // namespace
}  // namespace valedix
