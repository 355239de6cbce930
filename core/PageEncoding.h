#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace valedix {

// How browsers find the encoding of a page file, by the Encoding standard and the HTML standard's
// sniffing: the one place these rules live.

// The name of the encoding that a label stands for (the Encoding standard's "get an encoding":
// "latin1" and "ISO-8859-1" are windows-1252, "utf8" is UTF-8, "sjis" is Shift_JIS), or nothing
// for a label no browser knows. White space around the label and its case do not count.
std::optional<std::string_view> EncodingNamed(std::string_view label);

// A charset label as the prescan of a page finds it.
struct TCharsetLabel {
  size_t at = 0;              // where the label stands in the page
  size_t size = 0;            // its length there
  std::string_view encoding;  // what a browser reads the page in because of it
};

// The HTML standard's prescan of a page's first 1024 bytes for a <meta charset> or http-equiv
// Content-Type label: the first one that names an encoding a browser knows. A label that names
// UTF-16 is read as UTF-8 (the bytes were just read as ASCII), x-user-defined as windows-1252.
std::optional<TCharsetLabel> PrescanCharset(std::string_view page);

// The encoding a browser reads a page file in, and how many bytes of byte-order mark come first:
// the mark if there is one, else the prescan's label, else a label further on in the page's head
// (where Chromium still looks for one: after 1024 bytes of head script, say), else UTF-8 when all
// of the file is valid
// UTF-8 (as browsers take a file opened from disk), else windows-1252.
struct TPageEncoding {
  std::string_view encoding;
  size_t byteOrderMark = 0;
};
TPageEncoding SniffPageEncoding(std::string_view bytes);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace valedix
