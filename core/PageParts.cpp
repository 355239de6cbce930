#include "core/PageParts.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace valedix {
namespace {

using ParseOutput = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

ParseOutput Parse(std::string_view page) {
  GumboOptions options = kGumboDefaultOptions;
  // The parse errors are never read; on a large messy page their list would outgrow the tree.
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, page.data(), page.size());
  return ParseOutput(output,
                     [](GumboOutput* out) { gumbo_destroy_output(&kGumboDefaultOptions, out); });
}

bool IsElement(const GumboNode* node, GumboTag tag) {
  return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag &&
         node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

bool WrittenStartTag(const GumboElement& element) { return element.original_tag.length > 0; }
bool WrittenEndTag(const GumboElement& element) { return element.original_end_tag.length > 0; }

size_t EndOfStartTag(const GumboElement& element) {
  return element.start_pos.offset + element.original_tag.length;
}

const GumboVector* ChildrenOf(const GumboNode* node) {
  if (node->type == GUMBO_NODE_DOCUMENT) return &node->v.document.children;
  if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
    return &node->v.element.children;
  }
  return nullptr;
}

// Where a node's own source starts; an element the parser made up starts with its first child.
size_t SourceStart(const GumboNode* node) {
  while (node->type == GUMBO_NODE_ELEMENT && !WrittenStartTag(node->v.element) &&
         node->v.element.children.length > 0) {
    node = static_cast<const GumboNode*>(node->v.element.children.data[0]);
  }
  if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
    return node->v.element.start_pos.offset;
  }
  return node->v.text.start_pos.offset;
}

// What the walk over the whole tree finds, in document order.
struct TreeFacts {
  const GumboNode* title = nullptr;
  const GumboNode* head = nullptr;
  const GumboNode* body = nullptr;
  const GumboNode* html = nullptr;
  bool hasHtmlTag = false;
};

// Without recursion: a page may nest elements deeper than the stack would take.
TreeFacts Walk(const GumboNode* document) {
  TreeFacts facts;
  std::vector<const GumboNode*> pending{document};
  while (!pending.empty()) {
    const GumboNode* node = pending.back();
    pending.pop_back();
    if (node->type == GUMBO_NODE_ELEMENT) {
      const GumboElement& element = node->v.element;
      if (WrittenStartTag(element) && element.tag != GUMBO_TAG_UNKNOWN) facts.hasHtmlTag = true;
      if (!facts.title && IsElement(node, GUMBO_TAG_TITLE)) facts.title = node;
      if (!facts.head && IsElement(node, GUMBO_TAG_HEAD)) facts.head = node;
      if (!facts.body && IsElement(node, GUMBO_TAG_BODY)) facts.body = node;
      if (!facts.html && IsElement(node, GUMBO_TAG_HTML)) facts.html = node;
    }
    if (const GumboVector* children = ChildrenOf(node)) {
      for (unsigned i = children->length; i > 0; --i) {
        pending.push_back(static_cast<const GumboNode*>(children->data[i - 1]));
      }
    }
  }
  return facts;
}

TByteRange Inside(const GumboElement& element, size_t pageSize) {
  TByteRange range;
  range.begin = std::min(EndOfStartTag(element), pageSize);
  range.end = std::clamp<size_t>(element.end_pos.offset, range.begin, pageSize);
  return range;
}

TByteRange BodyRange(const TreeFacts& facts, size_t pageSize) {
  if (!facts.body) {
    // A frameset page has no body at all: what follows its head stands in for one.
    const size_t begin =
        facts.head && WrittenEndTag(facts.head->v.element)
            ? facts.head->v.element.end_pos.offset + facts.head->v.element.original_end_tag.length
            : pageSize;
    return {std::min(begin, pageSize), pageSize};
  }
  const GumboElement& body = facts.body->v.element;
  TByteRange range = Inside(body, pageSize);
  // Without a </body> the parser closes the body only at the end of the page; a written </html>
  // ends it first.
  if (!WrittenEndTag(body) && facts.html && WrittenEndTag(facts.html->v.element)) {
    range.end = std::clamp<size_t>(facts.html->v.element.end_pos.offset, range.begin, range.end);
  }
  if (WrittenStartTag(body)) return range;
  // No <body> tag: the body starts right after a written </head>, else with its first content.
  if (facts.head && WrittenEndTag(facts.head->v.element)) {
    const GumboElement& head = facts.head->v.element;
    range.begin = head.end_pos.offset + head.original_end_tag.length;
  } else if (body.children.length > 0) {
    range.begin = SourceStart(static_cast<const GumboNode*>(body.children.data[0]));
  } else {
    range.begin = range.end;
  }
  range.begin = std::min(range.begin, range.end);
  return range;
}

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::optional<TPageParts> FindPageParts(std::string_view utf8Page) {
  if (utf8Page.find('\0') != std::string_view::npos) return std::nullopt;
  const ParseOutput output = Parse(utf8Page);
  const TreeFacts facts = Walk(output->document);
  if (!facts.hasHtmlTag && !output->document->v.document.has_doctype) return std::nullopt;

  TPageParts parts;
  if (facts.title) parts.title = Inside(facts.title->v.element, utf8Page.size());
  parts.body = BodyRange(facts, utf8Page.size());
  return parts;
}

std::string TitleText(std::string_view titleSource) {
  std::string text;
  text.reserve(titleSource.size());
  bool pendingSpace = false;
  for (const char c : titleSource) {
    if (IsAsciiWhitespace(c)) {
      pendingSpace = !text.empty();
      continue;
    }
    if (pendingSpace) text += ' ';
    pendingSpace = false;
    text += c;
  }
  return text;
}

}  // namespace valedix
