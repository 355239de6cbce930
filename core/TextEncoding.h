#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace valedix {

// How a page's text is held as bytes. A page whose text all fits Windows-1252 is written in it,
// as the templates' "charset=ISO-8859-1" label says (browsers read that label as Windows-1252);
// any other page is written in UTF-8 and labelled so.
enum class TTextEncoding { Windows1252, Utf8 };

// What makes a browser read a file as UTF-8 whatever the web server's header or the page's label
// says: the byte-order mark comes first in the HTML standard's encoding sniffing.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 bytes as UTF-8. The five bytes that Windows-1252 leaves undefined stand for the
// C1 controls of the same number, as browsers read them.
std::string Windows1252ToUtf8(std::string_view bytes);

// The charset that a page's own label names, as it is written there: the label that the prescan
// (PrescanCharset, core/PageEncoding.h) finds in its first 1024 bytes, where browsers look for it
// before they parse. Nothing when the page has no label a browser knows.
std::optional<std::string> DeclaredCharset(std::string_view page);

// The page with the label that DeclaredCharset finds saying UTF-8 instead: for a copy of the page
// as text, which the program it goes into will save in an encoding of its own, most often UTF-8.
// Unchanged when the page has no label or when it names UTF-8 already.
std::string WithUtf8Label(std::string_view page);

// Which of the two encodings a charset label names (EncodingNamed); nothing for any other.
std::optional<TTextEncoding> EncodingOfLabel(std::string_view label);

}  // namespace valedix
