#include "core/HtmlTree.h"

#include <gumbo.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cassert>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace valedix {

// Compares exactly: stored names are in lower case, so an upper-case `name` finds nothing. The
// pointer lasts only as long as the node's attribute vector is unchanged.
const THtmlAttribute* THtmlNode::Attribute(std::string_view name) const {
  for (const THtmlAttribute& attribute : attributes) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

const THtmlNode* THtmlTree::FirstElement(std::string_view tag) const {
  for (const THtmlNode& node : nodes) {
    if (node.kind == THtmlNode::Kind::Element && node.tag == tag) return &node;
  }
  return nullptr;
}

// Looks at direct children only, so text inside nested elements is left out: for
// "<p>a<b>c</b>d</p>" the p gives "ad".
std::string THtmlTree::TextOf(const THtmlNode& element) const {
  std::string text;
  for (size_t child : element.children) {
    if (nodes[child].kind == THtmlNode::Kind::Text) text += nodes[child].text;
  }
  return text;
}

TParseLimits TParseLimits::None() {
  TParseLimits none;
  none.mostDepth = std::numeric_limits<size_t>::max();
  none.bytesPerByte = 0;
  none.leastBytes = std::numeric_limits<size_t>::max();
  none.timePerMiB = {};
  none.leastTime = std::chrono::hours(24 * 365);
  return none;
}

size_t TParseLimits::MostBytes(size_t pageSize) const {
  if (bytesPerByte == 0) return leastBytes;
  if (pageSize > (std::numeric_limits<size_t>::max() - leastBytes) / bytesPerByte) {
    return std::numeric_limits<size_t>::max();
  }
  return leastBytes + bytesPerByte * pageSize;
}

std::chrono::nanoseconds TParseLimits::MostTime(size_t pageSize) const {
  return leastTime + std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::duration<double, std::nano>(timePerMiB) * double(pageSize) /
                         double(1 << 20));
}

namespace {

// What stopped a parse before its end.
enum class TStop : int { None, Memory, Time, Cancel, OutOfMemory };

// Gumbo's memory, every block of it on one list: the tree is let go in one sweep instead of
// gumbo's own recursive one (which a page nested a few hundred thousand deep takes past the end
// of the stack), a parse stopped halfway loses nothing, and what the parser takes is counted
// against the limits. The limits are looked at here because gumbo takes memory for every token:
// even its slowest steps, those that walk the stack of open elements, come between two calls.
class TArena {
 public:
  TArena(size_t mostBytes, std::chrono::steady_clock::time_point deadline,
         const std::atomic<bool>* cancel)
      : m_mostBytes(mostBytes), m_deadline(deadline), m_cancel(cancel) {}
  TArena(const TArena&) = delete;
  TArena& operator=(const TArena&) = delete;
  ~TArena() {
    for (Block* block = m_head.next; block != &m_head;) {
      Block* next = block->next;
      Release(block);
      block = next;
    }
    while (m_chunks != nullptr) {
      Chunk* next = m_chunks->next;
      ToSystem(m_chunks, kChunkBytes);
      m_chunks = next;
    }
  }

  // The memory taken: the chunks of small blocks whole, and the large blocks.
  size_t Live() const { return m_live; }

  // Lets a block go before the end, for what is no longer needed.
  void LetGo(const void* at) { Give(const_cast<void*>(at)); }

  // Where Allocate goes when the parse must stop; set while gumbo runs.
  std::jmp_buf* escape = nullptr;

  static void* Allocate(void* arena, size_t size) {
    return static_cast<TArena*>(arena)->Take(size);
  }
  static void Deallocate(void* arena, void* at) { static_cast<TArena*>(arena)->Give(at); }

 private:
  // Most of what gumbo takes is small (nodes, short strings, short lists), a million blocks for a
  // few megabytes of page: those are cut from chunks, each after a word that holds its size in
  // words, and kept for blocks of the same size when let go. The word is zero for a large block,
  // which has a block of its own (from malloc, or pages from the system), on the list of large
  // ones.
  static constexpr size_t kMostSmallWords = 32;
  static constexpr size_t kChunkBytes = size_t(1) << 20;
  // A large block of this much or more has pages of its own from the system.
  static constexpr size_t kLeastSystemBytes = size_t(64) << 10;
  static constexpr size_t kPageBytes = 4096;
  static constexpr std::uint64_t kFree = std::uint64_t(1) << 63;

  struct Chunk {
    Chunk* next;
    std::uint64_t unused;
  };
  // 32 bytes, so that what follows keeps malloc's alignment; `small` is the word before it.
  struct Block {
    Block* previous;
    Block* next;
    size_t size;
    std::uint64_t small;
  };

  void* Take(size_t size) {
    if ((++m_calls & 63) == 0) {
      if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)) Stop(TStop::Cancel);
      if (std::chrono::steady_clock::now() > m_deadline) Stop(TStop::Time);
    }
    const size_t words = std::max<size_t>((size + 7) / 8, 1);
    if (words <= kMostSmallWords) return TakeSmall(words);
    if (Cost(size) > m_mostBytes - std::min(m_live, m_mostBytes)) Stop(TStop::Memory);
    auto* block =
        static_cast<Block*>(Cost(size) >= kLeastSystemBytes ? FromSystem(Cost(size))
                                                            : std::malloc(sizeof(Block) + size));
    if (block == nullptr) Stop(TStop::OutOfMemory);
    block->size = size;
    block->small = 0;
    block->previous = &m_head;
    block->next = m_head.next;
    m_head.next->previous = block;
    m_head.next = block;
    m_live += Cost(size);
    return block + 1;
  }

  void* TakeSmall(size_t words) {
    if (void* kept = m_kept[words]) {
      m_kept[words] = *static_cast<void**>(kept);
      static_cast<std::uint64_t*>(kept)[-1] = words;
      return kept;
    }
    const size_t bytes = 8 * (words + 1);
    if (m_chunkLeft < bytes) {
      if (kChunkBytes > m_mostBytes - std::min(m_live, m_mostBytes)) Stop(TStop::Memory);
      auto* chunk = static_cast<Chunk*>(FromSystem(kChunkBytes));
      if (chunk == nullptr) Stop(TStop::OutOfMemory);
      chunk->next = m_chunks;
      m_chunks = chunk;
      m_live += kChunkBytes;
      m_chunkAt = reinterpret_cast<char*>(chunk + 1);
      m_chunkLeft = kChunkBytes - sizeof(Chunk);
    }
    auto* word = reinterpret_cast<std::uint64_t*>(m_chunkAt);
    *word = words;
    m_chunkAt += bytes;
    m_chunkLeft -= bytes;
    return word + 1;
  }

  void Give(void* at) {
    if (at == nullptr) return;
    std::uint64_t& words = static_cast<std::uint64_t*>(at)[-1];
    if (words & kFree) return;  // let go already
    if (words != 0) {
      *static_cast<void**>(at) = m_kept[words];
      m_kept[words] = at;
      words |= kFree;
      return;
    }
    Block* block = static_cast<Block*>(at) - 1;
    block->previous->next = block->next;
    block->next->previous = block->previous;
    m_live -= Cost(block->size);
    Release(block);
  }

  // What a large block takes of the memory: its header and malloc's own included, or the whole
  // pages the system gives it.
  static size_t Cost(size_t size) {
    const size_t bytes = size + sizeof(Block);
    return bytes + 16 < kLeastSystemBytes ? bytes + 16
                                          : (bytes + kPageBytes - 1) & ~(kPageBytes - 1);
  }

  static void Release(Block* block) {
    const size_t cost = Cost(block->size);
    if (cost >= kLeastSystemBytes) {
      ToSystem(block, cost);
    } else {
      std::free(block);
    }
  }

  // The chunks and the largest blocks (gumbo's lists that grow all through the parse: the open
  // elements, a long text, the children of a wide element) come from the system and go back to
  // it as soon as they are let go, where malloc might keep them for the process's next blocks:
  // what the limits count is what the process holds, and once the parse ends the page's next
  // steps (its boxes' texts, its check) do not stand on top of what it took.
  static void* FromSystem(size_t bytes) {
#ifdef _WIN32
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return at == MAP_FAILED ? nullptr : at;
#endif
  }
  static void ToSystem(void* at, [[maybe_unused]] size_t bytes) {
#ifdef _WIN32
    VirtualFree(at, 0, MEM_RELEASE);
#else
    munmap(at, bytes);
#endif
  }

  [[noreturn]] void Stop(TStop stop) { std::longjmp(*escape, int(stop)); }

  Block m_head{&m_head, &m_head, 0, 0};
  Chunk* m_chunks = nullptr;
  char* m_chunkAt = nullptr;
  size_t m_chunkLeft = 0;
  void* m_kept[kMostSmallWords + 1] = {};  // small blocks let go, by their size in words
  size_t m_live = 0;
  size_t m_calls = 0;
  const size_t m_mostBytes;
  const std::chrono::steady_clock::time_point m_deadline;
  const std::atomic<bool>* const m_cancel;
};

// Lets go of what gumbo holds for one node once it and its children are converted: its text, its
// attributes, the list of its children, the node itself. The document stays, with its doctype,
// until the arena goes.
void LetGo(TArena& arena, const GumboNode& node) {
  switch (node.type) {
    case GUMBO_NODE_DOCUMENT: return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
      const GumboElement& element = node.v.element;
      for (unsigned k = 0; k < element.attributes.length; ++k) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[k]);
        arena.LetGo(attribute->name);
        arena.LetGo(attribute->value);
        arena.LetGo(attribute);
      }
      arena.LetGo(element.attributes.data);
      arena.LetGo(element.children.data);
      break;
    }
    default: arena.LetGo(node.v.text.text); break;
  }
  arena.LetGo(&node);
}

// Runs gumbo with the arena's memory. Nothing here has a destructor, so that the arena may leave
// it by longjmp from inside gumbo; what gumbo took stays on the arena's list.
TStop RunGumbo(TArena& arena, const GumboOptions& options, const char* html, size_t size,
               GumboOutput*& output) {
  std::jmp_buf escape;
  arena.escape = &escape;
  const int stopped = setjmp(escape);
  if (stopped != 0) return TStop(stopped);
  output = gumbo_parse_with_options(&options, html, size);
  return TStop::None;
}

// Where the next numeric character reference past U+10FFFF stands from `from` on: the range of
// its digits. Nothing when there is none.
std::optional<std::pair<size_t, size_t>> OverflowingReference(std::string_view html, size_t from) {
  for (size_t at = html.find("&#", from); at != std::string_view::npos;
       at = html.find("&#", at + 2)) {
    size_t digits = at + 2;
    const bool hex = digits < html.size() && (html[digits] == 'x' || html[digits] == 'X');
    if (hex) ++digits;
    uint64_t value = 0;
    size_t end = digits;
    for (; end < html.size(); ++end) {
      const char c = html[end];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        digit = (c | 0x20) - 'a' + 10;
      } else {
        break;
      }
      value = std::min<uint64_t>(value * (hex ? 16 : 10) + uint64_t(digit), 0x110000);
    }
    if (value > 0x10FFFF) return std::pair{digits, end};
  }
  return std::nullopt;
}

// The page as gumbo is given it, made so that gumbo 0.10.1 reads it as the HTML standard says;
// nothing when the page can be read where it stands, as most can. A numeric character reference
// past U+10FFFF is written with its last digits those of 0x110000, the same length: gumbo adds
// its digits up in an int that overflows, so that "&#x10000004D;" would read as "M" where
// browsers read U+FFFD, as they read the rewritten one. And zero bytes follow a page that has an
// "&" near its end: gumbo reads one byte past the end of a page that ends inside a character
// reference ("<t e=&amp").
std::optional<std::string> GumboInput(std::string_view html) {
  std::optional<std::pair<size_t, size_t>> overflowing = OverflowingReference(html, 0);
  const bool referenceAtTheEnd =
      html.substr(html.size() - std::min<size_t>(html.size(), 64)).find('&') !=
      std::string_view::npos;
  if (!overflowing && !referenceAtTheEnd) return std::nullopt;
  std::string input;
  input.reserve(html.size() + 16);
  input.append(html);
  for (; overflowing; overflowing = OverflowingReference(input, overflowing->second)) {
    const auto [digits, end] = *overflowing;
    const bool hex = input[digits - 1] == 'x' || input[digits - 1] == 'X';
    // A value past U+10FFFF has at least as many digits as 0x110000.
    const std::string_view last = hex ? "110000" : "1114112";
    std::fill(input.begin() + std::ptrdiff_t(digits), input.begin() + std::ptrdiff_t(end), '0');
    input.replace(end - last.size(), last.size(), last);
  }
  input.append(16, '\0');
  return input;
}

// An unknown element's name as written, its case kept; a known one's is gumbo's own.
std::string_view WrittenTagName(const GumboElement& element) {
  GumboStringPiece name = element.original_tag;
  gumbo_tag_from_original_text(&name);
  return std::string_view(name.data, name.length);
}

TLimitReached MemoryReason(size_t mostBytes) {
  return {TLimitReached::TLimit::Memory, std::max<size_t>(mostBytes >> 20, 1)};
}

TLimitReached TimeReason(std::chrono::nanoseconds mostTime) {
  return {TLimitReached::TLimit::Time,
          size_t(std::max<long long>(
              std::chrono::duration_cast<std::chrono::milliseconds>(mostTime).count() / 100, 1))};
}

std::string InWords(const TLimitReached& reached) {
  const std::string amount = std::to_string(reached.amount);
  switch (reached.limit) {
    case TLimitReached::TLimit::Depth: return "elements nested more than " + amount + " deep";
    case TLimitReached::TLimit::Memory: return "more than " + amount + " MiB of memory to read";
    case TLimitReached::TLimit::Time:
      return "more than " + std::to_string(reached.amount / 10) + "." +
             std::to_string(reached.amount % 10) + " seconds to read";
  }
  return {};
}

const GumboVector* ChildrenOf(const GumboNode& node) {
  if (node.type == GUMBO_NODE_DOCUMENT) return &node.v.document.children;
  if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) {
    return &node.v.element.children;
  }
  return nullptr;
}

}  // namespace

// Most of a parsed page's memory is in its nodes: a byte more on each is about 0.05 bytes more for
// each byte of a sales page, which has a node every 22 bytes or so.
static_assert(sizeof(THtmlNode) <= 88);

// Makes the program's tree from gumbo's in two walks, depth first in document order and without
// recursion: a pasted page may nest elements many thousands deep. The first counts what the tree
// will hold, so that its storage is made at its size and its memory counted before it is taken;
// the second writes the nodes and lets each of gumbo's go once it and its children are
// converted. Gumbo's large blocks go back to the system there and then; its small ones stay in
// the arena's chunks until the parse ends, so gumbo's tree and the program's stand side by side
// for a moment, and the limits count both.
class TTreeBuilder {
 public:
  struct TSizes {
    size_t nodes = 0;
    size_t children = 0;
    size_t attributes = 0;
    size_t characters = 0;

    size_t Bytes() const {
      return nodes * sizeof(THtmlNode) + children * sizeof(uint32_t) +
             attributes * sizeof(THtmlAttribute) + characters;
    }
  };

  // What the tree of this document holds; a node deeper than `mostDepth` makes it too complex.
  static TSizes Count(const GumboNode& document, size_t mostDepth) {
    TSizes sizes;
    std::vector<TOpen> open;
    for (const GumboNode* node = &document; node != nullptr; node = Next(open, nullptr)) {
      if (open.size() > mostDepth) {
        throw TTooComplex({TLimitReached::TLimit::Depth, mostDepth});
      }
      ++sizes.nodes;
      sizes.characters += CharactersOf(*node);
      if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
        sizes.attributes += node->v.element.attributes.length;
      }
      if (const GumboVector* children = ChildrenOf(*node); children && children->length > 0) {
        sizes.children += children->length;
        open.push_back({node, children, 0, 0, 0});
      }
    }
    return sizes;
  }

  TTreeBuilder(THtmlTree& tree, const TSizes& sizes, const char* source)
      : m_tree(tree), m_sizes(sizes), m_source(source) {
    m_tree.nodes.reserve(sizes.nodes);
    m_tree.m_children.resize(sizes.children);
    m_tree.m_attributes.reserve(sizes.attributes);
    m_tree.m_characters.reserve(sizes.characters);
  }

  void Write(const GumboNode& document, TArena& arena, const std::atomic<bool>* cancel) {
    std::vector<TOpen> open;
    uint32_t childrenUsed = 0;
    for (const GumboNode* from = &document; from != nullptr; from = Next(open, &arena)) {
      const auto index = uint32_t(m_tree.nodes.size());
      THtmlNode& node = m_tree.nodes.emplace_back();
      Convert(*from, node);
      if (!open.empty()) {
        const TOpen& parent = open.back();
        node.parent = parent.index;
        m_tree.m_children[parent.firstChild + parent.next - 1] = index;
      }
      if (const GumboVector* children = ChildrenOf(*from); children && children->length > 0) {
        node.children = std::span(m_tree.m_children).subspan(childrenUsed, children->length);
        open.push_back({from, children, 0, index, childrenUsed});
        childrenUsed += children->length;
      } else {
        LetGo(arena, *from);
      }
      if (cancel != nullptr && (index & 4095) == 0 && cancel->load(std::memory_order_relaxed)) {
        throw TCancelled();
      }
    }
    // Counted and written by the same measures: nothing was stored past what was made for it,
    // so no view points into storage that moved.
    assert(m_tree.nodes.size() == m_sizes.nodes && childrenUsed == m_sizes.children &&
           m_tree.m_attributes.size() == m_sizes.attributes &&
           m_tree.m_characters.size() == m_sizes.characters);
    // An element without an end tag reaches as far as the last of its descendants: in document
    // order every descendant comes after it, so one pass from the end carries each one's end up.
    for (size_t k = m_tree.nodes.size(); k-- > 1;) {
      THtmlNode& parent = m_tree.nodes[m_tree.nodes[k].parent];
      if (!parent.endTagBegin) {
        parent.sourceEnd = std::max(parent.sourceEnd, m_tree.nodes[k].sourceEnd);
      }
    }
  }

 private:
  // A node whose children are being walked: the next of them, and where they go in the tree.
  struct TOpen {
    const GumboNode* node;
    const GumboVector* children;
    unsigned next;
    uint32_t index;
    uint32_t firstChild;  // in THtmlTree::m_children
  };

  // The next node in document order, the nodes whose children are all walked closed on the
  // way (and let go to `arena`, when one is given); null at the end.
  static const GumboNode* Next(std::vector<TOpen>& open, TArena* arena) {
    while (!open.empty()) {
      TOpen& last = open.back();
      if (last.next < last.children->length) {
        return static_cast<const GumboNode*>(last.children->data[last.next++]);
      }
      if (arena != nullptr) LetGo(*arena, *last.node);
      open.pop_back();
    }
    return nullptr;
  }

  // The characters that a node's names and texts take in THtmlTree::m_characters.
  static size_t CharactersOf(const GumboNode& node) {
    switch (node.type) {
      case GUMBO_NODE_DOCUMENT: return 0;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: {
        const GumboElement& element = node.v.element;
        size_t characters = element.tag == GUMBO_TAG_UNKNOWN ? WrittenTagName(element).size() : 0;
        for (unsigned k = 0; k < element.attributes.length; ++k) {
          const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[k]);
          characters += std::strlen(attribute->name) + std::strlen(attribute->value);
        }
        return characters;
      }
      default: return std::strlen(node.v.text.text);
    }
  }

  std::string_view Keep(std::string_view text, bool lower = false) {
    std::vector<char>& characters = m_tree.m_characters;
    const size_t at = characters.size();
    characters.insert(characters.end(), text.begin(), text.end());
    if (lower) {
      std::transform(characters.begin() + std::ptrdiff_t(at), characters.end(),
                     characters.begin() + std::ptrdiff_t(at),
                     [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    }
    return std::string_view(characters.data() + at, text.size());
  }

  size_t Offset(const char* at) const { return size_t(at - m_source); }

  // Fills `node` from gumbo's, children not included.
  void Convert(const GumboNode& from, THtmlNode& node) {
    switch (from.type) {
      case GUMBO_NODE_DOCUMENT: node.kind = THtmlNode::Kind::Document; break;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: {
        const GumboElement& element = from.v.element;
        node.kind = THtmlNode::Kind::Element;
        node.knownTag = element.tag != GUMBO_TAG_UNKNOWN;
        node.tag = node.knownTag ? std::string_view(gumbo_normalized_tagname(element.tag))
                                 : Keep(WrittenTagName(element), true);
        node.foreign = element.tag_namespace != GUMBO_NAMESPACE_HTML;
        const size_t first = m_tree.m_attributes.size();
        for (unsigned k = 0; k < element.attributes.length; ++k) {
          const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[k]);
          m_tree.m_attributes.push_back({Keep(attribute->name, true), Keep(attribute->value),
                                         uint32_t(Offset(attribute->original_name.data))});
        }
        node.attributes = std::span(m_tree.m_attributes).subspan(first, element.attributes.length);
        const bool madeUp = (from.parse_flags & (GUMBO_INSERTION_BY_PARSER |
                                                 GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
                                                 GUMBO_INSERTION_ADOPTION_AGENCY_CLONED)) != 0;
        if (!madeUp && element.original_tag.length > 0) {
          node.begin = Offset(element.original_tag.data);
          node.startTagEnd = *node.begin + element.original_tag.length;
          node.sourceEnd = uint32_t(*node.startTagEnd);
        }
        if (element.original_end_tag.length > 0) {
          node.endTagBegin = Offset(element.original_end_tag.data);
          node.sourceEnd = uint32_t(*node.endTagBegin + element.original_end_tag.length);
        }
        break;
      }
      case GUMBO_NODE_COMMENT:
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_WHITESPACE: {
        const GumboText& text = from.v.text;
        node.kind =
            from.type == GUMBO_NODE_COMMENT ? THtmlNode::Kind::Comment : THtmlNode::Kind::Text;
        node.text = Keep(text.text);
        if (text.original_text.length > 0) {
          node.begin = Offset(text.original_text.data);
          node.sourceEnd = uint32_t(*node.begin + text.original_text.length);
        } else {
          node.begin = text.start_pos.offset;
          node.sourceEnd = text.start_pos.offset;
        }
        break;
      }
    }
  }

  THtmlTree& m_tree;
  const TSizes m_sizes;
  const char* const m_source;
};

TTooComplex::TTooComplex(TLimitReached reached) : Error(InWords(reached)), m_reached(reached) {}

THtmlTree ParseHtml(std::string_view html) { return ParseHtml(html, TParseLimits::None()); }

THtmlTree ParseHtml(std::string_view html, const TParseLimits& limits) {
  // The tree's offsets are 32 bits, as gumbo's own are.
  if (html.size() >= UINT32_MAX) {
    throw TTooComplex({TLimitReached::TLimit::Memory, html.size() >> 20});
  }
  const size_t mostBytes = limits.MostBytes(html.size());
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(limits.MostTime(html.size()));
  // What the parse takes is counted, a copy given to gumbo included; the page itself is the
  // caller's.
  const std::optional<std::string> copy = GumboInput(html);
  const size_t copied = copy ? copy->size() : 0;
  if (copied > mostBytes) throw TTooComplex(MemoryReason(mostBytes));
  const std::string_view input = copy ? std::string_view(*copy) : html;
  TArena arena(mostBytes - copied, deadline, limits.cancel);
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &TArena::Allocate;
  options.deallocator = &TArena::Deallocate;
  options.userdata = &arena;
  // Parse errors are not wanted: gumbo would otherwise keep a record of every one.
  options.max_errors = 0;
  GumboOutput* output = nullptr;
  switch (RunGumbo(arena, options, input.data(), html.size(), output)) {
    case TStop::None: break;
    case TStop::Memory: throw TTooComplex(MemoryReason(mostBytes));
    case TStop::Time: throw TTooComplex(TimeReason(limits.MostTime(html.size())));
    case TStop::Cancel: throw TCancelled();
    case TStop::OutOfMemory: throw std::bad_alloc();
  }
  // gumbo_destroy_output is never called: the arena lets the whole tree go at once.

  THtmlTree tree;
  tree.hasDoctype = output->document->v.document.has_doctype;
  const TTreeBuilder::TSizes sizes = TTreeBuilder::Count(*output->document, limits.mostDepth);
  // The tree is counted whole before it is made, with what gumbo holds until it lets it go.
  if (sizes.Bytes() > mostBytes - std::min(mostBytes, copied + arena.Live())) {
    throw TTooComplex(MemoryReason(mostBytes));
  }
  TTreeBuilder(tree, sizes, input.data()).Write(*output->document, arena, limits.cancel);
  return tree;
}

THtmlTree ParseHtmlAsScriptsRun(std::string_view html, const TParseLimits& limits) {
  // <noframes> is raw text to the parser wherever <noscript> is to a browser that runs scripts,
  // and the two names are of a length, so every offset stays.
  std::string text(html);
  std::vector<size_t> renamed;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t name = at + 1 + (at + 1 < text.size() && text[at + 1] == '/');
    if (text.size() - name <= 8) break;
    bool same = true;
    for (size_t i = 0; i < 8 && same; ++i) same = (text[name + i] | 0x20) == "noscript"[i];
    const char after = text[name + 8];
    if (same && (after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\n' ||
                 after == '\r' || after == '\f')) {
      text.replace(name, 8, "noframes");
      renamed.push_back(at);
    }
  }
  THtmlTree tree = ParseHtml(text, limits);
  for (THtmlNode& node : tree.nodes) {
    if (node.tag == "noframes" && node.begin &&
        std::binary_search(renamed.begin(), renamed.end(), *node.begin)) {
      node.tag = "noscript";
    }
  }
  return tree;
}

}  // namespace valedix
