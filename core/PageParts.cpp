#include "core/PageParts.h"

#include <algorithm>

namespace valedix {
namespace {

using Kind = THtmlNode::Kind;

const THtmlNode* FirstHtmlElement(const THtmlTree& tree, std::string_view tag) {
  for (const THtmlNode& node : tree.nodes) {
    if (node.kind == Kind::Element && !node.foreign && node.tag == tag) return &node;
  }
  return nullptr;
}

// Where a node's own source starts; an element the parser made up starts with its first child.
std::optional<size_t> SourceStart(const THtmlTree& tree, const THtmlNode& node) {
  const THtmlNode* at = &node;
  while (!at->begin && !at->children.empty()) at = &tree.nodes[at->children.front()];
  return at->begin;
}

TByteRange BodyRange(const THtmlTree& tree, size_t pageSize) {
  const THtmlNode* head = FirstHtmlElement(tree, "head");
  const bool headEndWritten = head && head->endTagBegin;
  const THtmlNode* body = FirstHtmlElement(tree, "body");
  // A frameset page has no body at all: what follows its head stands in for one.
  if (!body) {
    return {headEndWritten ? std::min<size_t>(head->sourceEnd, pageSize) : pageSize, pageSize};
  }

  TByteRange range{0, pageSize};
  if (body->endTagBegin) {
    range.end = *body->endTagBegin;
  } else if (const THtmlNode* html = FirstHtmlElement(tree, "html"); html && html->endTagBegin) {
    // Without a </body> the parser closes the body only at the end of the page; a written
    // </html> ends it first.
    range.end = *html->endTagBegin;
  }
  range.end = std::min(range.end, pageSize);
  if (body->startTagEnd) {
    range.begin = *body->startTagEnd;
  } else if (headEndWritten) {
    // No <body> tag: the body starts right after a written </head>, else with its first content.
    range.begin = head->sourceEnd;
  } else if (!body->children.empty()) {
    range.begin = SourceStart(tree, tree.nodes[body->children.front()]).value_or(range.end);
  } else {
    range.begin = range.end;
  }
  range.begin = std::min(range.begin, range.end);
  return range;
}

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool IsCharsetLabel(const THtmlNode& meta) {
  if (meta.Attribute("charset") != nullptr) return true;
  const THtmlAttribute* httpEquiv = meta.Attribute("http-equiv");
  if (httpEquiv == nullptr || httpEquiv->value.size() != 12) return false;
  std::string lower(httpEquiv->value);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
  return lower == "content-type";
}

// The title element and the charset labels written before `end`, in page order.
std::vector<TByteRange> WrittenByTheProgram(const THtmlTree& tree, size_t end) {
  std::vector<TByteRange> written;
  bool title = false;
  for (const THtmlNode& node : tree.nodes) {
    if (node.kind != Kind::Element || node.foreign || !node.begin) continue;
    if (*node.begin >= end) break;
    const bool isTitle = node.tag == "title" && !title;
    if (isTitle || (node.tag == "meta" && IsCharsetLabel(node))) {
      title = title || isTitle;
      written.push_back({*node.begin, std::min<size_t>(node.sourceEnd, end)});
    }
  }
  return written;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// Where `lowerText` next stands in the page from `from` on, in any case; npos if nowhere.
size_t FindNoCase(std::string_view page, std::string_view lowerText, size_t from) {
  for (size_t at = page.find('<', from); at != std::string_view::npos;
       at = page.find('<', at + 1)) {
    if (page.size() - at < lowerText.size()) return std::string_view::npos;
    size_t k = 1;
    while (k < lowerText.size() && LowerAscii(page[at + k]) == lowerText[k]) ++k;
    // The whole name: "<body" is no "<bodyguard".
    const char after = at + k < page.size() ? page[at + k] : '>';
    if (k == lowerText.size() &&
        std::string_view(" \t\r\n\f/>").find(after) != std::string_view::npos) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Just after the ">" of the tag that starts at `at`, the end of the page if it has none.
size_t TagEnd(std::string_view page, size_t at) {
  const size_t end = page.find('>', at);
  return end == std::string_view::npos ? page.size() : end + 1;
}

// A page too complex for the parser, taken apart by its first <title>, its first <body> and its
// last </body>, as most pages write them; nothing is lost from the body but those tags.
TPageParts PartsByTags(std::string_view page, const TLimitReached& reached) {
  TPageParts parts;
  parts.note = TPageParts::TNote::TooComplex;
  parts.limit = reached;
  const size_t title = FindNoCase(page, "<title", 0);
  const size_t bodyTag = FindNoCase(page, "<body", 0);
  if (title != std::string_view::npos && (bodyTag == std::string_view::npos || title < bodyTag)) {
    const size_t begin = TagEnd(page, title);
    const size_t end = std::min(FindNoCase(page, "</title", begin), page.size());
    parts.title = {begin, end};
    parts.written.push_back({title, std::min(TagEnd(page, end), page.size())});
  }
  if (bodyTag == std::string_view::npos) {
    parts.body = {std::max(parts.title.end, parts.written.empty() ? 0 : parts.written[0].end),
                  page.size()};
  } else {
    parts.body.begin = TagEnd(page, bodyTag);
    size_t last = std::string_view::npos;
    for (size_t at = FindNoCase(page, "</body", parts.body.begin); at != std::string_view::npos;
         at = FindNoCase(page, "</body", at + 1)) {
      last = at;
    }
    parts.body.end = last == std::string_view::npos ? page.size() : last;
  }
  parts.top = {0, parts.body.begin};
  return parts;
}

// A NUL before the first tag ends is no page: an image's header, UTF-16 without its mark. One
// after it is text that browsers leave out, and the page is still a page.
bool CouldBeAPage(std::string_view utf8Page) {
  return utf8Page.substr(0, utf8Page.find('>')).find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<TPageParts> FindPageParts(std::string_view utf8Page) {
  return FindPageParts(utf8Page, TParseLimits());
}

std::optional<TPageParts> FindPageParts(std::string_view utf8Page, const TParseLimits& limits) {
  if (!CouldBeAPage(utf8Page)) return std::nullopt;
  THtmlTree tree;
  try {
    tree = ParseHtml(utf8Page, limits);
  } catch (const TTooComplex& tooComplex) {
    if (utf8Page.find('<') == std::string_view::npos) return std::nullopt;
    return PartsByTags(utf8Page, tooComplex.Reached());
  }
  return FindPageParts(utf8Page, tree);
}

std::optional<TPageParts> FindPageParts(std::string_view utf8Page, const THtmlTree& tree) {
  if (!CouldBeAPage(utf8Page)) return std::nullopt;
  const bool hasHtmlTag = std::any_of(tree.nodes.begin(), tree.nodes.end(), [](const THtmlNode& n) {
    return n.kind == Kind::Element && n.begin && n.knownTag;
  });
  if (!hasHtmlTag && !tree.hasDoctype) return std::nullopt;

  TPageParts parts;
  if (const THtmlNode* title = FirstHtmlElement(tree, "title"); title && title->startTagEnd) {
    // A title left open runs to the end of the page, as its text does.
    parts.title.begin = std::min(*title->startTagEnd, utf8Page.size());
    parts.title.end = std::clamp(title->endTagBegin.value_or(title->sourceEnd), parts.title.begin,
                                 utf8Page.size());
    // Markup after it is then text of the title: the page is not what its author meant.
    if (!title->endTagBegin && utf8Page.find('<', parts.title.begin) != std::string_view::npos) {
      parts.note = TPageParts::TNote::TitleNeverClosed;
    }
  }
  parts.body = BodyRange(tree, utf8Page.size());
  if (!FirstHtmlElement(tree, "body") && FirstHtmlElement(tree, "frameset")) {
    parts.note = TPageParts::TNote::Frameset;
  }
  parts.top = {0, parts.body.begin};
  parts.written = WrittenByTheProgram(tree, parts.top.end);
  return parts;
}

std::string PageHead(std::string_view utf8Page, const TPageParts& parts) {
  const std::string_view top = parts.top.Of(utf8Page);
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::string head;
  head.reserve(top.size());
  size_t from = 0;
  for (const TByteRange& range : parts.written) {
    size_t begin = std::max(range.begin - parts.top.begin, from);
    size_t end = std::max(range.end - parts.top.begin, begin);
    // A line that holds nothing else goes with it, line break and all.
    size_t lineStart = begin;
    while (lineStart > from && isBlank(top[lineStart - 1])) --lineStart;
    size_t lineEnd = end;
    while (lineEnd < top.size() && isBlank(top[lineEnd])) ++lineEnd;
    if ((lineStart == 0 || top[lineStart - 1] == '\n') &&
        (lineEnd == top.size() || top[lineEnd] == '\n' || top[lineEnd] == '\r')) {
      begin = lineStart;
      end = lineEnd + (top.substr(lineEnd).starts_with("\r\n") ? 2 : lineEnd < top.size() ? 1 : 0);
    }
    head.append(top.substr(from, begin - from));
    from = end;
  }
  head.append(top.substr(std::min(from, top.size())));
  if (std::all_of(head.begin(), head.end(), IsAsciiWhitespace)) head.clear();
  return head;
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
