#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"

namespace valedix {

struct THtmlAttribute {
  std::string name;   // in lower case
  std::string value;  // character references decoded
  size_t begin;       // where its name stands in the source
};

// One node of a parsed page. Offsets are byte offsets into the parsed source.
struct THtmlNode {
  enum class Kind { Document, Element, Text, Comment };

  Kind kind = Kind::Document;
  std::string tag;        // an element's name in lower case, as the parser knows it
  bool knownTag = false;  // an element that HTML, SVG or MathML defines
  bool foreign = false;   // an element of SVG or MathML, such as an SVG <title>
  std::vector<THtmlAttribute> attributes;
  // Text and comments: their text with character references decoded, as the visitor's browser
  // holds it. Whitespace-only text is a text node too.
  std::string text;

  // Where the node's source begins: an element's start tag, a text's first byte, a comment's
  // "<!--". Empty (nullopt) for what the parser made up: an implied <html>, <head> or <body>, or
  // a formatting element it reopened.
  std::optional<size_t> begin;
  std::optional<size_t> startTagEnd;  // just after an element's start tag, when it has one
  std::optional<size_t> endTagBegin;  // where an element's own end tag starts, when it has one
  size_t sourceEnd = 0;               // just after the node's source: its end tag or its text

  size_t parent = 0;  // index into THtmlTree::nodes; the document is its own parent
  std::vector<size_t> children;

  const THtmlAttribute* Attribute(std::string_view name) const;
};

// A page parsed the way browsers parse it (the HTML standard's tree construction, by gumbo),
// with every node's place in the source. Nodes are in document order; the document is node 0.
struct THtmlTree {
  std::vector<THtmlNode> nodes;
  bool hasDoctype = false;  // the page starts with a <!DOCTYPE>

  const THtmlNode& Document() const { return nodes.front(); }
  const THtmlNode& Parent(const THtmlNode& node) const { return nodes[node.parent]; }
  // The first element with this tag in document order, or null.
  const THtmlNode* FirstElement(std::string_view tag) const;
  // The text of an element's text children, joined: what a title or script holds.
  std::string TextOf(const THtmlNode& element) const;
};

// What a parse may take, so that no page, however it is made, holds the program for long or takes
// its memory: pages a browser shows in reasonable time are far inside these.
struct TParseLimits {
  // Elements nested deeper than this make the page too complex. Chromium stops nesting at 512 and
  // puts deeper elements beside the 512th, so such a page does not show as written anyway.
  size_t mostDepth = 512;
  // The memory the parser and the tree may take, for each byte of the page and at the least.
  size_t bytesPerByte = 20;
  size_t leastBytes = size_t(4) << 20;
  // The time the parse may take, for each MiB of the page and at the least.
  std::chrono::milliseconds timePerMiB{500};
  std::chrono::milliseconds leastTime{400};
  // Set from another thread, the parse stops as soon as it can and throws TCancelled.
  const std::atomic<bool>* cancel = nullptr;

  // No limits at all: the parse takes what the page needs.
  static TParseLimits None();

  size_t MostBytes(size_t pageSize) const;
  std::chrono::nanoseconds MostTime(size_t pageSize) const;
};

// Which of the limits a parse reached, and the limit itself: elements nested deeper than `amount`,
// more than `amount` MiB of memory, more than `amount` tenths of a second.
struct TLimitReached {
  enum class TLimit { Depth, Memory, Time };
  TLimit limit = TLimit::Depth;
  size_t amount = 0;
  bool operator==(const TLimitReached&) const = default;
};

// A page past one of the limits. The message says which, in a few English words for the log:
// "elements nested more than 512 deep"; the window words `Reached()` for the user.
class TTooComplex : public Error {
 public:
  explicit TTooComplex(TLimitReached reached);
  const TLimitReached& Reached() const { return m_reached; }

 private:
  TLimitReached m_reached;
};

// A parse cancelled through TParseLimits::cancel.
class TCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

// Parses a whole page. The bytes are read as UTF-8; bytes that are not (a Windows-1252 page's
// accents) read as U+FFFD without moving any offset, and none of them can change the structure.
// Without limits a parse takes what the page needs; with them it throws TTooComplex or
// TCancelled instead. Either way no page can crash it, however deep it nests.
THtmlTree ParseHtml(std::string_view html);
THtmlTree ParseHtml(std::string_view html, const TParseLimits& limits);

// The page as a browser that runs scripts parses it: there a <noscript> holds raw text, where
// ParseHtml reads its content as markup.
THtmlTree ParseHtmlAsScriptsRun(std::string_view html,
                                const TParseLimits& limits = TParseLimits::None());

}  // namespace valedix
