#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"

namespace valedix {

// A place in the parsed source, as a byte offset, or none: 32 bits with a sentinel where a
// std::optional<size_t> takes 16 bytes, and read as one: `if (node.begin)`, `*node.begin`,
// `node.begin.value_or(at)`, `node.begin == at` (false when there is none). ParseHtml refuses a
// page of 4 GiB or more, so every offset into a parsed page fits.
class TSourceOffset {
 public:
  constexpr TSourceOffset() = default;
  constexpr TSourceOffset(std::nullopt_t) {}
  constexpr TSourceOffset(size_t at) : m_at(uint32_t(at)) {}

  constexpr bool has_value() const { return m_at != kNone; }
  constexpr explicit operator bool() const { return has_value(); }
  constexpr size_t operator*() const { return m_at; }
  constexpr size_t value_or(size_t otherwise) const { return has_value() ? m_at : otherwise; }
  constexpr operator std::optional<size_t>() const {
    return has_value() ? std::optional<size_t>(m_at) : std::nullopt;
  }

  friend constexpr bool operator==(TSourceOffset, TSourceOffset) = default;
  friend constexpr bool operator==(TSourceOffset offset, size_t at) {
    return offset.has_value() && offset.m_at == at;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  uint32_t m_at = kNone;
};

// The names, texts, attributes and children of the nodes below are views into the tree that
// holds them, valid as long as it is: a node is 88 bytes (with strings and vectors of its own it
// would be 192), and a sales page has a node every 22 bytes or so.
struct THtmlAttribute {
  std::string_view name;   // in lower case
  std::string_view value;  // character references decoded
  uint32_t begin = 0;      // where its name stands in the source
};

// One node of a parsed page. Offsets are byte offsets into the parsed source.
struct THtmlNode {
  enum class Kind : uint8_t { Document, Element, Text, Comment };

  Kind kind = Kind::Document;
  bool knownTag = false;  // an element that HTML, SVG or MathML defines
  bool foreign = false;   // an element of SVG or MathML, such as an SVG <title>

  // Where the node's source begins: an element's start tag, a text's first byte, a comment's
  // "<!--". None for what the parser made up: an implied <html>, <head> or <body>, or a
  // formatting element it reopened.
  TSourceOffset begin;
  TSourceOffset startTagEnd;  // just after an element's start tag, when it has one
  TSourceOffset endTagBegin;  // where an element's own end tag starts, when it has one
  uint32_t sourceEnd = 0;     // just after the node's source: its end tag or its text

  uint32_t parent = 0;  // index into THtmlTree::nodes; the document is its own parent

  std::string_view tag;  // an element's name in lower case, as the parser knows it
  std::span<const THtmlAttribute> attributes;
  // Text and comments: their text with character references decoded, as the visitor's browser
  // holds it. Whitespace-only text is a text node too.
  std::string_view text;
  std::span<const uint32_t> children;  // indices into THtmlTree::nodes, in document order

  const THtmlAttribute* Attribute(std::string_view name) const;
};

// A page parsed the way browsers parse it (the HTML standard's tree construction, by gumbo),
// with every node's place in the source. Nodes are in document order; the document is node 0.
// A tree moves but is not copied: its nodes' views point into its own storage.
struct THtmlTree {
  std::vector<THtmlNode> nodes;
  bool hasDoctype = false;  // the page starts with a <!DOCTYPE>

  THtmlTree() = default;
  THtmlTree(THtmlTree&&) = default;
  THtmlTree& operator=(THtmlTree&&) = default;
  THtmlTree(const THtmlTree&) = delete;
  THtmlTree& operator=(const THtmlTree&) = delete;

  const THtmlNode& Document() const { return nodes.front(); }
  const THtmlNode& Parent(const THtmlNode& node) const { return nodes[node.parent]; }
  // The first element with this tag in document order, or null.
  const THtmlNode* FirstElement(std::string_view tag) const;
  // The text of an element's text children, joined: what a title or script holds.
  std::string TextOf(const THtmlNode& element) const;

 private:
  friend class TTreeBuilder;

  // What the nodes' views point into, each made at its final size before the nodes are written,
  // so that none of them ever moves: the nodes' children, one run for each parent; their
  // attributes, one run for each element; and every name and text that is not one of gumbo's
  // own tag names, one after the other.
  std::vector<uint32_t> m_children;
  std::vector<THtmlAttribute> m_attributes;
  std::vector<char> m_characters;
};

// What a parse may take, so that no page, however it is made, holds the program for long or takes
// its memory: pages a browser shows in reasonable time are well inside these. A sales page parses
// in a fifth of the time and three quarters of the memory, as bench/HostilePageBench measures.
struct TParseLimits {
  // Elements nested deeper than this make the page too complex. Chromium stops nesting at 512 and
  // puts deeper elements beside the 512th, so such a page does not show as written anyway.
  size_t mostDepth = 512;
  // The memory the parser and the tree may take together, for each byte of the page and at the
  // least: gumbo's blocks as the system hands them out (its chunks and its largest blocks whole
  // pages, given back as soon as they are let go), a copy of the page that gumbo is given, and
  // the tree, counted before it is made; the page itself is the caller's. A sales page (a node
  // every 22 bytes) takes 15 bytes per byte as counted, 9 of them gumbo's and 5 the tree's, and
  // the process no more; reading one from its file takes 16 in all, its text included. A page past
  // the limit stops within it.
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
// TCancelled instead. Either way no page can crash it, however deep it nests. A page of 4 GiB or
// more, past the tree's 32-bit offsets, is too complex under any limits.
THtmlTree ParseHtml(std::string_view html);
THtmlTree ParseHtml(std::string_view html, const TParseLimits& limits);

// The page as a browser that runs scripts parses it: there a <noscript> holds raw text, where
// ParseHtml reads its content as markup.
THtmlTree ParseHtmlAsScriptsRun(std::string_view html,
                                const TParseLimits& limits = TParseLimits::None());

}  // namespace valedix
