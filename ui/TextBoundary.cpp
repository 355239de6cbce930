#include "TextBoundary.h"

#include <array>

#ifdef _WIN32
#include <windows.h>
#endif

namespace valedix {
namespace {

constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

void AppendReference(std::string& out, char32_t codePoint) {
  out += "&#";
  out += std::to_string(static_cast<uint32_t>(codePoint));
  out += ';';
}

// Reads one code point at i and moves i past it; a lone surrogate reads as U+FFFD.
char32_t NextCodePoint(const QString& text, qsizetype& i) {
  const char16_t unit = text[i++].unicode();
  if (QChar::isHighSurrogate(unit) && i < text.size() && text[i].isLowSurrogate()) {
    return QChar::surrogateToUcs4(unit, text[i++].unicode());
  }
  if (QChar::isSurrogate(unit)) return 0xFFFD;
  return unit;
}

bool IsLineBreak(char16_t unit) {
  return unit == u'\n' || unit == u'\r' || unit == kParagraphSeparator || unit == kLineSeparator;
}

#ifndef _WIN32
// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to the C1 controls of
// the same value, as browsers and Windows itself read them, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t ByteToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Returns the byte for a code point, or -1 when Windows-1252 has none.
int UnicodeToByte(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == codePoint) return int(0x80 + k);
  }
  return -1;
}

void AppendEncoded(std::string& out, char32_t codePoint) {
  const int byte = UnicodeToByte(codePoint);
  if (byte >= 0) {
    out += static_cast<char>(byte);
  } else {
    AppendReference(out, codePoint);
  }
}

QString Decode(std::string_view bytes) {
  QString text(qsizetype(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (unsigned char byte : bytes) *out++ = QChar(ByteToUnicode(byte));
  return text;
}
#else
// The ANSI code page, through the system's own tables. A character without a byte of its own
// (WideCharToMultiByte would substitute '?' or a look-alike) becomes a character reference.
void AppendEncoded(std::string& out, char32_t codePoint) {
  wchar_t units[2];
  int count = 1;
  if (codePoint >= 0x10000) {
    units[0] = wchar_t(QChar::highSurrogate(codePoint));
    units[1] = wchar_t(QChar::lowSurrogate(codePoint));
    count = 2;
  } else {
    units[0] = wchar_t(codePoint);
  }
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int written = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, count, bytes,
                                          sizeof bytes, nullptr, &usedDefault);
  if (written == 1 && !usedDefault) {
    out += bytes[0];
  } else {
    AppendReference(out, codePoint);
  }
}

QString Decode(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  QString text(size, Qt::Uninitialized);
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()),
                      reinterpret_cast<wchar_t*>(text.data()), size);
  return text;
}
#endif

}  // namespace

std::string ToCodePage(const QString& text) {
  std::string out;
  out.reserve(size_t(text.size()));
  for (qsizetype i = 0; i < text.size();) {
    const char16_t unit = text[i].unicode();
    if (unit < 0x80 && unit != u'\r' && unit != u'\n') {  // the common case, kept cheap
      out += static_cast<char>(unit);
      ++i;
    } else if (IsLineBreak(unit)) {
      ++i;
      if (unit == u'\r' && i < text.size() && text[i] == u'\n') ++i;
      out += "\r\n";
    } else {
      AppendEncoded(out, NextCodePoint(text, i));
    }
  }
  return out;
}

QString FromCodePage(std::string_view bytes) { return Decode(bytes); }

QString FromCodePageForEditor(std::string_view bytes) {
  QString text = Decode(bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace valedix
