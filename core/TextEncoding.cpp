#include "core/TextEncoding.h"

#include <array>

#include "core/PageEncoding.h"

namespace valedix {
namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; every other byte is the character of
// the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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

std::optional<TTextEncoding> EncodingOfLabel(std::string_view label) {
  const std::optional<std::string_view> encoding = EncodingNamed(label);
  if (encoding == "UTF-8") return TTextEncoding::Utf8;
  if (encoding == "windows-1252") return TTextEncoding::Windows1252;
  return std::nullopt;
}

std::optional<std::string> DeclaredCharset(std::string_view page) {
  const std::optional<TCharsetLabel> label = PrescanCharset(page);
  if (!label) return std::nullopt;
  return std::string(page.substr(label->at, label->size));
}

std::string WithUtf8Label(std::string_view page) {
  const std::optional<TCharsetLabel> label = PrescanCharset(page);
  if (!label || label->encoding == "UTF-8") return std::string(page);
  std::string relabelled;
  relabelled.reserve(page.size() + 8);
  relabelled.append(page.substr(0, label->at)).append("UTF-8");
  relabelled.append(page.substr(label->at + label->size));
  return relabelled;
}

}  // namespace valedix
