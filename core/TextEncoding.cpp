/*
 * Converts Windows-1252 bytes to UTF-8, and finds, interprets and rewrites the charset label in a
 * page's markup. Reading and rewriting share one search, FindDeclaredCharset, which yields the
 * label's text together with its byte offset. DeclaredCharset passes on the text alone, while
 * WithUtf8Label needs the offset to splice in the new name. Relabelling converts no bytes, so the
 * caller must hand over text that is already UTF-8.
 */
#include "core/TextEncoding.h"

#include <array>

#include "core/HtmlTree.h"

namespace valedix {
namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; every other byte is the character of
// the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Changes ASCII letters only and keeps the length, so an offset found in the lowered copy is valid
// in the original too.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return lower;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The HTML standard's "extracting a character encoding from a meta element" from a Content-Type
// value such as "text/html; charset=ISO-8859-1". Nothing when it holds no charset.
std::optional<std::string_view> CharsetOfContentType(std::string_view content) {
  const std::string lower = Lower(content);
  for (size_t at = lower.find("charset"); at != std::string::npos;
       at = lower.find("charset", at + 1)) {
    size_t i = at + 7;
    while (i < content.size() && IsSpace(content[i])) ++i;
    // A "charset" with no "=" after it is passed over and the search goes on: "charset;
    // charset=utf-8" still gives "utf-8".
    if (i >= content.size() || content[i] != '=') continue;
    ++i;
    while (i < content.size() && IsSpace(content[i])) ++i;
    if (i >= content.size()) return std::nullopt;
    if (content[i] == '"' || content[i] == '\'') {
      const size_t end = content.find(content[i], i + 1);
      // An opening quote without its partner voids the whole value; no later "charset" is tried.
      if (end == std::string_view::npos) return std::nullopt;
      return content.substr(i + 1, end - i - 1);
    }
    size_t end = i;
    while (end < content.size() && !IsSpace(content[end]) && content[end] != ';') ++end;
    return content.substr(i, end - i);
  }
  return std::nullopt;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    // Byte 0x80 becomes 0x20AC, which takes three bytes below, E2 82 AC; byte 0xE9 stays 0xE9 and
    // takes two, C3 A9. No character here lies above 0xFFFF, so three bytes are enough.
    const char32_t c = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b;
    if (c < 0x80) {
      text += char(c);
    } else if (c < 0x800) {
      text += char(0xC0 | c >> 6);
      text += char(0x80 | (c & 0x3F));
    } else {
      text += char(0xE0 | c >> 12);
      text += char(0x80 | (c >> 6 & 0x3F));
      text += char(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// Compares the trimmed, lowercased label with whole names, so " UTF-8 " matches but "utf-8x" does
// not.
std::optional<TTextEncoding> EncodingOfLabel(std::string_view label) {
  while (!label.empty() && IsSpace(label.front())) label.remove_prefix(1);
  while (!label.empty() && IsSpace(label.back())) label.remove_suffix(1);
  const std::string name = Lower(label);
  static constexpr std::array<std::string_view, 6> kUtf8{
      "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"};
  static constexpr std::array<std::string_view, 17> kWindows1252{
      "ansi_x3.4-1968", "ascii",           "cp1252",     "cp819",     "csisolatin1",
      "ibm819",         "iso-8859-1",      "iso-ir-100", "iso8859-1", "iso88591",
      "iso_8859-1",     "iso_8859-1:1987", "l1",         "latin1",    "us-ascii",
      "windows-1252",   "x-cp1252"};
  for (std::string_view known : kUtf8) {
    if (name == known) return TTextEncoding::Utf8;
  }
  for (std::string_view known : kWindows1252) {
    if (name == known) return TTextEncoding::Windows1252;
  }
  return std::nullopt;
}

namespace {

struct TLabel {
  std::string label;
  size_t at;  // where it is written in the page, npos when not as it reads (character references)
};

std::optional<TLabel> FindDeclaredCharset(std::string_view page) {
  // The cut starts at offset 0, so positions in this tree are also positions in the whole page.
  const THtmlTree tree = ParseHtml(page.substr(0, 1024));
  const auto found = [&](const THtmlNode& node, const THtmlAttribute& attribute,
                         std::string_view label) {
    const size_t tagEnd = node.startTagEnd.value_or(attribute.begin);
    // An empty label would match at once at the attribute's start, so it gets no position.
    const size_t at = label.empty() ? std::string_view::npos : page.find(label, attribute.begin);
    // A label spelled with character references may turn up only in later text, so a hit must lie
    // before the start tag's end. Without a known end, tagEnd is the attribute's start and no hit
    // passes.
    return TLabel{std::string(label), at < tagEnd ? at : std::string_view::npos};
  };
  for (const THtmlNode& node : tree.nodes) {
    if (node.kind != THtmlNode::Kind::Element || node.tag != "meta") continue;
    if (const THtmlAttribute* charset = node.Attribute("charset")) {
      // The first charset attribute settles the search even when its value is empty or unknown; a
      // Content-Type label without a charset lets it continue.
      return found(node, *charset, charset->value);
    }
    const THtmlAttribute* httpEquiv = node.Attribute("http-equiv");
    const THtmlAttribute* content = node.Attribute("content");
    if (httpEquiv && content && Lower(httpEquiv->value) == "content-type") {
      if (const auto label = CharsetOfContentType(content->value)) {
        return found(node, *content, *label);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DeclaredCharset(std::string_view page) {
  std::optional<TLabel> found = FindDeclaredCharset(page);
  if (!found) return std::nullopt;
  return std::move(found->label);
}

std::string WithUtf8Label(std::string_view page) {
  const std::optional<TLabel> found = FindDeclaredCharset(page);
  // A label naming an encoding that EncodingOfLabel doesn't know is replaced as well, since
  // nullopt differs from Utf8.
  if (!found || found->at == std::string_view::npos ||
      EncodingOfLabel(found->label) == TTextEncoding::Utf8) {
    return std::string(page);
  }
  std::string relabelled;
  relabelled.reserve(page.size() + 8);
  relabelled.append(page.substr(0, found->at)).append("UTF-8");
  relabelled.append(page.substr(found->at + found->label.size()));
  return relabelled;
}

}  // namespace valedix
