#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_FALSE(tree.FirstElement(implied)->begin == 0u) << implied;
  }
  // The first byte of the page is a place like any other.
  ASSERT_TRUE(tree.FirstElement("p")->begin);
  EXPECT_EQ(*tree.FirstElement("p")->begin, 0u);
  EXPECT_TRUE(tree.FirstElement("p")->begin == 0u);
  // An element left open reaches to the end of what it holds.
  EXPECT_EQ(tree.FirstElement("p")->sourceEnd, page.size());
}

const THtmlNode& Only(const THtmlTree& tree, std::string_view tag) {
  const THtmlNode* found = tree.FirstElement(tag);
  if (found == nullptr) throw std::runtime_error("no <" + std::string(tag) + ">");
  return *found;
}

// What each node holds is its own: its children in order, each of them knowing it as its parent,
// and its attributes, however the nodes and their attributes interleave in document order.
TEST(HtmlTree, EachNodeHoldsItsOwnChildrenAndAttributes) {
  const THtmlTree tree = ParseHtml(
      "<div id=a><p class=b>One<b>Two</b></p>Three<i title=c lang=d>Four</i></div>"
      "<My-Widget Data-X=Y>Five</my-widget><svg viewBox='0 0 1 1'><foreignObject/></svg>");

  struct Expected {
    const char* tag;
    std::vector<std::string_view> children;  // an element's tag, a text's text
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    bool knownTag;
    bool foreign;
  } const cases[] = {
      {"div", {"p", "Three", "i"}, {{"id", "a"}}, true, false},
      {"p", {"One", "b"}, {{"class", "b"}}, true, false},
      {"b", {"Two"}, {}, true, false},
      {"i", {"Four"}, {{"title", "c"}, {"lang", "d"}}, true, false},
      // An unknown element's name and its attributes' names in lower case, as a browser has them.
      {"my-widget", {"Five"}, {{"data-x", "Y"}}, false, false},
      {"svg", {"foreignobject"}, {{"viewbox", "0 0 1 1"}}, true, true},
      {"foreignobject", {}, {}, true, true},
  };
  for (const Expected& c : cases) {
    const THtmlNode& element = Only(tree, c.tag);
    EXPECT_EQ(element.knownTag, c.knownTag) << c.tag;
    EXPECT_EQ(element.foreign, c.foreign) << c.tag;
    std::vector<std::string_view> children;
    for (const size_t child : element.children) {
      const THtmlNode& node = tree.nodes[child];
      EXPECT_EQ(&tree.Parent(node), &element) << c.tag;
      children.push_back(node.kind == THtmlNode::Kind::Element ? node.tag : node.text);
    }
    EXPECT_EQ(children, c.children) << c.tag;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    for (const THtmlAttribute& attribute : element.attributes) {
      attributes.emplace_back(attribute.name, attribute.value);
    }
    EXPECT_EQ(attributes, c.attributes) << c.tag;
  }
}

// The nodes' names and texts stay readable wherever the tree goes, a page of a few characters
// (which a short string would hold inside itself) included.
TEST(HtmlTree, ATreeKeepsItsTextsWhenMoved) {
  THtmlTree kept;
  {
    THtmlTree parsed = ParseHtml("<x a=b>c");
    kept = std::move(parsed);
  }
  ASSERT_NE(kept.FirstElement("x"), nullptr);
  EXPECT_EQ(kept.TextOf(*kept.FirstElement("x")), "c");
  EXPECT_EQ(kept.FirstElement("x")->Attribute("a")->value, "b");

  std::vector<THtmlTree> trees;
  for (const char* page : {"<y d=e>f", "<z g=h>i"}) trees.push_back(ParseHtml(page));
  EXPECT_EQ(trees[0].FirstElement("y")->Attribute("d")->value, "e");
  EXPECT_EQ(trees[1].TextOf(*trees[1].FirstElement("z")), "i");
}

}  // namespace
}  // namespace valedix
