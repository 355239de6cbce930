#include "ui/TextBoundary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#ifndef __cpp_lib_string_resize_and_overwrite
#error "TextBoundary.cpp needs std::string::resize_and_overwrite (C++23; see ui/CMakeLists.txt)"
#endif
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VALEDIX_SSE2 1
#endif

// A box may hold megabytes, and its whole text crosses here whenever it is read or set. So both
// directions go through plain ASCII sixteen characters at a time and stop only at the few
// characters that need a thought: line breaks and everything outside ASCII.

namespace valedix {
namespace {

// The most bytes one character can become: a UTF-16 pair becomes four bytes of UTF-8, a single
// unit at most three.
constexpr size_t kMostBytesPerCharacter = 4;

// Reads one code point at i and moves i past it; a lone surrogate reads as U+FFFD.
char32_t NextCodePoint(const char16_t* text, qsizetype size, qsizetype& i) {
  const char16_t unit = text[i++];
  if (QChar::isHighSurrogate(unit) && i < size && QChar::isLowSurrogate(text[i])) {
    return QChar::surrogateToUcs4(unit, text[i++]);
  }
  if (QChar::isSurrogate(unit)) return 0xFFFD;
  return unit;
}

bool IsLineBreak(char16_t unit) { return unit == u'\n' || unit == u'\r'; }

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to the C1 controls of
// the same value, as browsers and Windows itself read them, so every byte survives a round trip.
// Every other byte is the character of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// kHighControls the other way round: the byte of each of its characters, 0 for any other.
constexpr char32_t kLastHighControl = 0x2122;
constexpr auto kHighControlBytes = [] {
  std::array<unsigned char, kLastHighControl + 1> bytes{};
  for (size_t k = 0; k < kHighControls.size(); ++k) bytes[kHighControls[k]] = 0x80 + k;
  return bytes;
}();

// The byte of each character above ASCII that has one of its own, by character; 0 for the others.
constexpr auto kSingleBytes = [] {
  std::array<unsigned char, kLastHighControl + 1> bytes{};
  for (unsigned c = 0xA0; c <= 0xFF; ++c) bytes[c] = static_cast<unsigned char>(c);
  for (size_t k = 0; k < kHighControls.size(); ++k) bytes[kHighControls[k]] = 0x80 + k;
  return bytes;
}();

// The byte of a character above ASCII, or 0 when it has none of its own.
unsigned SingleByte(char16_t unit) { return unit <= kLastHighControl ? kSingleBytes[unit] : 0; }

// The UTF-8 of a character from U+0080 to U+07FF as two bytes, first byte lowest; 0 otherwise.
unsigned TwoBytes(char16_t unit) {
  return unit >= 0x80 && unit < 0x800 ? (0xC0 | unit >> 6) | (0x80 | (unit & 0x3F)) << 8 : 0;
}

char16_t ByteToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Appends the bytes of a character that is not a line break; null when the encoding has none.
template <TTextEncoding kEncoding>
char* AppendEncoded(char* at, char32_t codePoint) {
  if constexpr (kEncoding == TTextEncoding::Windows1252) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
      *at++ = static_cast<char>(codePoint);
    } else if (codePoint <= kLastHighControl && kHighControlBytes[codePoint] != 0) {
      *at++ = static_cast<char>(kHighControlBytes[codePoint]);
    } else {
      return nullptr;
    }
  } else if (codePoint < 0x80) {
    *at++ = static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    *at++ = static_cast<char>(0xC0 | codePoint >> 6);
    *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    *at++ = static_cast<char>(0xE0 | codePoint >> 12);
    *at++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | codePoint >> 18);
    *at++ = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    *at++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return at;
}

// The bytes as text; for the editor, every CR LF, lone CR and lone LF as one '\n'. Only the bytes
// 0x80..0x9F, and for the editor CR, are more than widened.
template <bool kForEditor>
QString Decode(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  // The editor's text is never longer than the bytes.
  QString text(qsizetype(size), Qt::Uninitialized);
  char16_t* const start = reinterpret_cast<char16_t*>(text.data());
  char16_t* out = start;
  size_t i = 0;  // the bytes before it are done
#ifdef VALEDIX_SSE2
  // Blocks of sixteen on a fixed grid, as in ToCodePage: each widened and stored whole, then the
  // bytes in it that need more written in their places, each followed by the rest of the block
  // widened again. The stores stay inside the text, since out never runs ahead of i, and the 16
  // bytes after a block are there to be read.
  const __m128i zero = _mm_setzero_si128();
  const auto widen = [in, zero](char16_t* to, size_t from) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(bytes, zero));
  };
  for (size_t block = 0; block + 32 <= size; block += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + block));
    __m128i special =
        _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0x80)));
    if constexpr (kForEditor) {
      special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    unsigned mask = unsigned(_mm_movemask_epi8(special));
    if (mask == 0) {
      out += 16;
      i += 16;
      continue;
    }
    do {
      const size_t p = block + size_t(std::countr_zero(mask));
      mask &= mask - 1;
      out += p - i;
      // A CR gives '\n', or nothing when the LF after it is the break.
      const unsigned char byte = in[p];
      const bool cr = kForEditor && byte == '\r';
      *out = cr ? u'\n' : ByteToUnicode(byte);
      out += !(cr && in[p + 1] == '\n');
      i = p + 1;
      widen(out, i);
    } while (mask != 0);
    out += block + 16 - i;
    i = block + 16;
  }
#endif
  for (; i < size; ++i) {
    const unsigned char byte = in[i];
    if (kForEditor && byte == '\r') {
      if (i + 1 == size || in[i + 1] != '\n') *out++ = u'\n';  // else the LF after it is the break
    } else {
      *out++ = ByteToUnicode(byte);
    }
  }
  text.truncate(out - start);
  return text;
}

struct TEncoded {
  qsizetype next;  // where the next character starts
  char* at;        // where its bytes go
};

// Writes the bytes of the character at i: at most kMostBytesPerCharacter. `at` comes back null
// when the encoding has no bytes for it.
template <TTextEncoding kEncoding>
TEncoded EncodeOne(const char16_t* text, qsizetype size, qsizetype i, char* at) {
  const char16_t unit = text[i];
  if (unit < 0x80 && unit != u'\r' && unit != u'\n') {
    *at++ = static_cast<char>(unit);
    ++i;
  } else if (IsLineBreak(unit)) {
    ++i;
    if (unit == u'\r' && i < size && text[i] == u'\n') ++i;
    *at++ = '\r';
    *at++ = '\n';
  } else {
    at = AppendEncoded<kEncoding>(at, NextCodePoint(text, size, i));
  }
  return {i, at};
}

template <TTextEncoding kEncoding>
std::optional<std::string> Encode(const QString& text) {
  const auto* units = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype size = text.size();
  // Room for the longest the text can become, plus a block's stores past the end, written straight
  // into the string: zeroing it first, as resize does, would cost a third as much again as the
  // whole conversion. Pages that are never touched cost nothing.
  constexpr size_t kMostPerBlock = 16 + 16 * kMostBytesPerCharacter;
  std::string result;
  bool fits = true;
  const size_t most = size_t(size) * (kEncoding == TTextEncoding::Utf8 ? 3 : 2) + kMostPerBlock;
  result.resize_and_overwrite(most, [&](char* const start, size_t) -> size_t {
    char* at = start;
    const auto fail = [&] {
      fits = false;
      return size_t(0);
    };
    qsizetype i = 0;  // the characters before it are written
#ifdef VALEDIX_SSE2
    // Blocks of sixteen characters on a fixed grid, so that where the next block starts never waits
    // for what this one holds. Each is narrowed and stored whole; then the characters in it that
    // are not plain ASCII, or are a CR or LF, are written in their places, each followed by the
    // rest of the block narrowed again. The 32 characters after a block are there to be read.
    const auto narrow = [units](qsizetype from) {
      return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units + from)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + from + 8)));
    };
    for (qsizetype block = 0; block + 48 <= size; block += 16) {
      if (i > block) {
        // A pair that ended the last block took the first character of this one.
        while (i < block + 16) {
          const TEncoded encoded = EncodeOne<kEncoding>(units, size, i, at);
          if (encoded.at == nullptr) return fail();
          i = encoded.next;
          at = encoded.at;
        }
        continue;
      }
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + block));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + block + 8));
      // Exact for every character below 0x100.
      const __m128i bytes = _mm_packus_epi16(low, high);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
      // The top bit of each byte: set for a character at or above 0x80, since packus gives 0x80 to
      // 0xFF for 0x80 to 0x7FFF and packs gives 0x80 for 0x8000 and up; or for a CR or LF.
      const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
      const __m128i top = _mm_or_si128(bytes, _mm_packs_epi16(low, high));
      unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(top, lineEnd)));
      if (mask == 0) {
        at += 16;
        i += 16;
        continue;
      }
      do {
        const qsizetype p = block + std::countr_zero(mask);
        mask &= mask - 1;
        at += p - i;
        // The two that typical text is full of, the editor's line break and a character of one
        // byte in Windows-1252 or two in UTF-8, without a branch between them.
        const char16_t unit = units[p];
        const bool newline = unit == u'\n';
        const unsigned common =
            kEncoding == TTextEncoding::Windows1252 ? SingleByte(unit) : TwoBytes(unit);
        if (newline || common != 0) {
          const unsigned twoBytes = newline ? ('\n' << 8 | '\r') : common;
          at[0] = static_cast<char>(twoBytes);
          at[1] = static_cast<char>(twoBytes >> 8);
          at += kEncoding == TTextEncoding::Windows1252 ? 1 + newline : 2;
          i = p + 1;
        } else {
          const TEncoded encoded = EncodeOne<kEncoding>(units, size, p, at);
          if (encoded.at == nullptr) return fail();
          i = encoded.next;
          at = encoded.at;
          // A pair: its second half is done too.
          mask &= ~0u << (i - block);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), narrow(i));
      } while (mask != 0);
      if (i < block + 16) {
        at += block + 16 - i;
        i = block + 16;
      }
    }
#endif
    while (i < size) {
      const TEncoded encoded = EncodeOne<kEncoding>(units, size, i, at);
      if (encoded.at == nullptr) return fail();
      i = encoded.next;
      at = encoded.at;
    }
    return size_t(at - start);
  });
  if (!fits) return std::nullopt;
  return result;
}

// The bytes of UTF-8 as text; for the editor, every CR LF, lone CR and lone LF as one '\n'.
template <bool kForEditor>
QString DecodeUtf8(std::string_view bytes) {
  QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  if constexpr (kForEditor) {
    const qsizetype size = text.size();
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;  // in place: the text only gets shorter
    for (qsizetype i = 0; i < size; ++i) {
      if (start[i] != u'\r') {
        *out++ = start[i];
      } else if (i + 1 == size || start[i + 1] != u'\n') {
        *out++ = u'\n';
      }
    }
    text.truncate(out - start);
  }
  return text;
}

}  // namespace

std::optional<std::string> ToWindows1252(const QString& text) {
  return Encode<TTextEncoding::Windows1252>(text);
}

std::string ToUtf8(const QString& text) { return *Encode<TTextEncoding::Utf8>(text); }

std::optional<std::string> ToBytes(const QString& text, TTextEncoding encoding) {
  return encoding == TTextEncoding::Utf8 ? ToUtf8(text) : ToWindows1252(text);
}

QString FromBytes(std::string_view bytes, TTextEncoding encoding) {
  return encoding == TTextEncoding::Utf8 ? DecodeUtf8<false>(bytes) : FromCodePage(bytes);
}

QString FromBytesForEditor(std::string_view bytes, TTextEncoding encoding) {
  return encoding == TTextEncoding::Utf8 ? DecodeUtf8<true>(bytes) : FromCodePageForEditor(bytes);
}

QString FromCodePage(std::string_view bytes) { return Decode<false>(bytes); }

QString FromCodePageForEditor(std::string_view bytes) { return Decode<true>(bytes); }

}  // namespace valedix
