#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HtmlTree.h"

namespace valedix {

// A stretch of a page's source: bytes [begin, end).
struct TByteRange {
  size_t begin = 0;
  size_t end = 0;

  size_t size() const { return end - begin; }
  std::string_view Of(std::string_view page) const { return page.substr(begin, size()); }
  bool operator==(const TByteRange&) const = default;
};

// Where the wizard's two boxes find their text in a whole page. Both are found in the tree a
// browser builds, so a "</body>" inside a script string or a comment ends nothing.
struct TPageParts {
  // Between the end of the first <title> start tag and the start of its </title>; empty when the
  // page has no title.
  TByteRange title;
  // Between the end of the <body ...> start tag and the start of the first </body>. A page that
  // writes no <body> tag starts its body after the head; one that writes no </body> ends it where
  // the parser closes it (</html> or the end of the page).
  TByteRange body;
  // What comes before the body's content: the doctype, the <html> start tag, the head and the
  // <body> start tag, as written.
  TByteRange top;
  // What of `top` the program writes itself in a page it makes: the title element and the head's
  // charset labels, in page order.
  std::vector<TByteRange> written;
  // What the user should know when the boxes cannot hold the page as a browser shows it.
  enum class TNote { None, TooComplex, TitleNeverClosed, Frameset };
  TNote note = TNote::None;
  TLimitReached limit;  // for TooComplex: the parse's limit that the page reached
};

// Finds the title and body of a page given as UTF-8. Returns nothing for text that is not an HTML
// page: one with a NUL character before the end of its first tag (an image, an archive, text in
// UTF-16 without its byte-order mark), or one in which the parser
// meets neither a doctype nor a single HTML tag. A page past the limits is taken apart by its
// <title> and <body> tags alone, and says so in its note; cancelled, it throws TCancelled.
std::optional<TPageParts> FindPageParts(std::string_view utf8Page);
std::optional<TPageParts> FindPageParts(std::string_view utf8Page, const TParseLimits& limits);
// The same from the page's tree, parsed already (ParseHtml): for a reader that has it, so that
// the page is not parsed a second time while its first tree is still held.
std::optional<TPageParts> FindPageParts(std::string_view utf8Page, const THtmlTree& tree);

// The top of the page as the page head box takes it: `top` without the stretches in `written`,
// each with the rest of its line when nothing else stands on it. Empty when the page writes
// nothing before its body.
std::string PageHead(std::string_view utf8Page, const TPageParts& parts);

// The title as a browser shows it: ASCII white space stripped at both ends and every run of it
// inside made one space. Character references stay as written, since the box holds HTML source.
std::string TitleText(std::string_view titleSource);

}  // namespace valedix
