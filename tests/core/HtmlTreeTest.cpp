#include <gtest/gtest.h>

#include "core/HtmlTree.h"

namespace valedix {
namespace {

std::string_view Source(std::string_view page, size_t begin, size_t end) {
  return page.substr(begin, end - begin);
}

// Where the parser puts each element and where it stands in the source, as the page check and
// the reading of page files rely on it.
TEST(HtmlTree, ElementsKnowWhereTheyStandInTheSource) {
  const std::string page =
      "<!DOCTYPE html>\r\n<HTML><head><title>A &amp; B</title></head>\r\n"
      "<Body class=x onLoad='go()'>\r\n<p>One<p>Two</body></html>";
  const THtmlTree tree = ParseHtml(page);

  const THtmlNode* title = tree.FirstElement("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(tree.TextOf(*title), "A & B");

  const THtmlNode* body = tree.FirstElement("body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Source(page, *body->begin, *body->startTagEnd), "<Body class=x onLoad='go()'>");
  EXPECT_EQ(Source(page, *body->startTagEnd, *body->endTagBegin), "\r\n<p>One<p>Two");
  EXPECT_EQ(Source(page, *body->endTagBegin, body->sourceEnd), "</body>");
  ASSERT_NE(body->Attribute("onload"), nullptr);
  EXPECT_EQ(body->Attribute("onload")->value, "go()");
  EXPECT_EQ(page.compare(body->Attribute("onload")->begin, 6, "onLoad"), 0);

  // The first <p> is closed by the second without an end tag of its own.
  const THtmlNode* first = tree.FirstElement("p");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->endTagBegin);
  EXPECT_EQ(Source(page, *first->begin, first->sourceEnd), "<p>One");
  EXPECT_EQ(tree.Parent(*first).tag, "body");
}

TEST(HtmlTree, WhatTheParserMakesUpHasNoPlaceInTheSource) {
  const std::string page = "<p>Only a paragraph";
  const THtmlTree tree = ParseHtml(page);
  for (const char* implied : {"html", "head", "body"}) {
    ASSERT_NE(tree.FirstElement(implied), nullptr) << implied;
    EXPECT_FALSE(tree.FirstElement(implied)->begin) << implied;
  }
  // An element left open reaches to the end of what it holds.
  EXPECT_EQ(tree.FirstElement("p")->sourceEnd, page.size());
}

}  // namespace
}  // namespace valedix
