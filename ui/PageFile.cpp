#include "ui/PageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/PageParts.h"

namespace valedix {
namespace {

// --- Encodings, by the names and labels of the WHATWG Encoding standard --------------------------

constexpr std::string_view kWindows1252 = "windows-1252";
constexpr std::string_view kUtf8 = "UTF-8";
constexpr std::string_view kUtf16Le = "UTF-16LE";
constexpr std::string_view kUtf16Be = "UTF-16BE";

struct LabelEntry {
  std::string_view label;
  std::string_view encoding;
};

// The labels browsers read differently from what the name says (ISO-8859-1 and ASCII are
// Windows-1252 to every browser, and a Valedix page labels itself ISO-8859-1), and those that
// the prescan itself treats specially. Every other label goes to Qt's converter as it stands.
constexpr LabelEntry kLabels[] = {
    {"ansi_x3.4-1968", kWindows1252},
    {"ascii", kWindows1252},
    {"cp1252", kWindows1252},
    {"cp819", kWindows1252},
    {"csisolatin1", kWindows1252},
    {"ibm819", kWindows1252},
    {"iso-8859-1", kWindows1252},
    {"iso-ir-100", kWindows1252},
    {"iso8859-1", kWindows1252},
    {"iso88591", kWindows1252},
    {"iso_8859-1", kWindows1252},
    {"iso_8859-1:1987", kWindows1252},
    {"l1", kWindows1252},
    {"latin1", kWindows1252},
    {"us-ascii", kWindows1252},
    {"windows-1252", kWindows1252},
    {"x-cp1252", kWindows1252},
    {"x-user-defined", kWindows1252},
    {"unicode-1-1-utf-8", kUtf8},
    {"unicode11utf8", kUtf8},
    {"unicode20utf8", kUtf8},
    {"utf-8", kUtf8},
    {"utf8", kUtf8},
    {"x-unicode20utf8", kUtf8},
    // A page that is really UTF-16 starts with its byte-order mark; a label found by reading the
    // bytes as ASCII cannot be right, so browsers take UTF-8.
    {"csunicode", kUtf8},
    {"iso-10646-ucs-2", kUtf8},
    {"ucs-2", kUtf8},
    {"unicode", kUtf8},
    {"unicodefeff", kUtf8},
    {"unicodefffe", kUtf8},
    {"utf-16", kUtf8},
    {"utf-16be", kUtf8},
    {"utf-16le", kUtf8},
    {"cp1254", "windows-1254"},
    {"csisolatin5", "windows-1254"},
    {"iso-8859-9", "windows-1254"},
    {"iso-ir-148", "windows-1254"},
    {"iso8859-9", "windows-1254"},
    {"iso88599", "windows-1254"},
    {"iso_8859-9", "windows-1254"},
    {"iso_8859-9:1989", "windows-1254"},
    {"l5", "windows-1254"},
    {"latin5", "windows-1254"},
    {"windows-1254", "windows-1254"},
    {"x-cp1254", "windows-1254"},
    {"dos-874", "windows-874"},
    {"iso-8859-11", "windows-874"},
    {"iso8859-11", "windows-874"},
    {"iso885911", "windows-874"},
    {"tis-620", "windows-874"},
    {"chinese", "GBK"},
    {"csgb2312", "GBK"},
    {"csiso58gb231280", "GBK"},
    {"gb2312", "GBK"},
    {"gb_2312", "GBK"},
    {"gb_2312-80", "GBK"},
    {"iso-ir-58", "GBK"},
    {"x-gbk", "GBK"},
};

bool IsAsciiWhitespace(char c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool StartsWithCaseless(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (AsciiLower(text[at + i]) != word[i]) return false;
  }
  return true;
}

// The encoding a label names, or nothing for a label no browser knows. The label comes in lower
// case, as the prescan gives it.
std::optional<std::string> EncodingOfLabel(std::string_view label) {
  while (!label.empty() && IsAsciiWhitespace(label.front())) label.remove_prefix(1);
  while (!label.empty() && IsAsciiWhitespace(label.back())) label.remove_suffix(1);
  if (label.empty()) return std::nullopt;
  std::string lower;
  for (const char c : label) lower += AsciiLower(c);
  for (const LabelEntry& entry : kLabels) {
    if (entry.label == lower) return std::string(entry.encoding);
  }
  // Shift_JIS, EUC-KR, KOI8-R, windows-1251 and the rest: Qt's converter knows them by name where
  // it is built with ICU.
  if (QStringDecoder(lower.c_str()).isValid()) return lower;
  return std::nullopt;
}

// The charset a <meta content="text/html; charset=..."> value names.
std::optional<std::string> EncodingInMetaContent(std::string_view content) {
  size_t at = 0;
  while (true) {
    size_t found = std::string_view::npos;
    for (size_t i = at; i + 7 <= content.size(); ++i) {
      if (StartsWithCaseless(content, i, "charset")) {
        found = i;
        break;
      }
    }
    if (found == std::string_view::npos) return std::nullopt;
    at = found + 7;
    while (at < content.size() && IsAsciiWhitespace(content[at])) ++at;
    if (at >= content.size() || content[at] != '=') continue;
    ++at;
    while (at < content.size() && IsAsciiWhitespace(content[at])) ++at;
    if (at >= content.size()) return std::nullopt;
    const char first = content[at];
    if (first == '"' || first == '\'') {
      const size_t close = content.find(first, at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return EncodingOfLabel(content.substr(at + 1, close - at - 1));
    }
    size_t end = at;
    while (end < content.size() && !IsAsciiWhitespace(content[end]) && content[end] != ';') ++end;
    return EncodingOfLabel(content.substr(at, end - at));
  }
}

// The HTML standard's prescan of a byte stream for its encoding, over the bytes a browser looks at
// before it starts to parse.
class Prescan {
 public:
  explicit Prescan(std::string_view bytes) : m_bytes(bytes.substr(0, 1024)) {}

  std::optional<std::string> Run() {
    while (m_at < m_bytes.size()) {
      if (StartsWith("<!--")) {
        // The comment's "-->" may share its dashes with "<!--": "<!-->" is a whole comment.
        const size_t end = m_bytes.find("-->", m_at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        m_at = end + 3;
        continue;
      }
      if (StartsWithCaseless(m_bytes, m_at, "<meta") && m_at + 5 < m_bytes.size() &&
          (IsAsciiWhitespace(m_bytes[m_at + 5]) || m_bytes[m_at + 5] == '/')) {
        m_at += 5;
        if (std::optional<std::string> encoding = Meta()) return encoding;
      } else if (IsTagStart()) {
        while (m_at < m_bytes.size() && !IsAsciiWhitespace(m_bytes[m_at]) && m_bytes[m_at] != '>') {
          ++m_at;
        }
        while (NextAttribute()) {
        }
      } else if (StartsWith("<!") || StartsWith("</") || StartsWith("<?")) {
        const size_t end = m_bytes.find('>', m_at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        m_at = end;
      }
      ++m_at;
    }
    return std::nullopt;
  }

 private:
  struct Attribute {
    std::string name;
    std::string value;
  };

  bool StartsWith(std::string_view text) const { return m_bytes.substr(m_at).starts_with(text); }

  bool IsLetter(size_t at) const {
    const char c = at < m_bytes.size() ? AsciiLower(m_bytes[at]) : '\0';
    return c >= 'a' && c <= 'z';
  }
  bool IsTagStart() const {
    return m_bytes[m_at] == '<' &&
           (IsLetter(m_at + 1) ||
            (m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '/' && IsLetter(m_at + 2)));
  }

  // The attributes of one <meta>; its charset when it names one as the standard requires.
  std::optional<std::string> Meta() {
    std::vector<std::string> seen;
    bool gotPragma = false;
    std::optional<bool> needPragma;
    std::optional<std::string> charset;
    while (std::optional<Attribute> attribute = NextAttribute()) {
      if (std::find(seen.begin(), seen.end(), attribute->name) != seen.end()) continue;
      seen.push_back(attribute->name);
      if (attribute->name == "http-equiv") {
        if (attribute->value == "content-type") gotPragma = true;
      } else if (attribute->name == "content") {
        if (!charset) {
          if ((charset = EncodingInMetaContent(attribute->value))) needPragma = true;
        }
      } else if (attribute->name == "charset") {
        charset = EncodingOfLabel(attribute->value);
        needPragma = false;
      }
    }
    if (!needPragma || (*needPragma && !gotPragma) || !charset) return std::nullopt;
    return charset;
  }

  // The next attribute of the tag at hand, or nothing at its end. Names and values come in lower
  // case, as the standard compares them.
  std::optional<Attribute> NextAttribute() {
    while (m_at < m_bytes.size() && (IsAsciiWhitespace(m_bytes[m_at]) || m_bytes[m_at] == '/')) {
      ++m_at;
    }
    if (m_at >= m_bytes.size() || m_bytes[m_at] == '>') return std::nullopt;
    Attribute attribute;
    for (;; ++m_at) {
      if (m_at >= m_bytes.size()) return std::nullopt;
      const char c = m_bytes[m_at];
      if (c == '=' && !attribute.name.empty()) {
        ++m_at;
        return Value(std::move(attribute));
      }
      if (IsAsciiWhitespace(c)) break;
      if (c == '/' || c == '>') return attribute;
      attribute.name += AsciiLower(c);
    }
    while (m_at < m_bytes.size() && IsAsciiWhitespace(m_bytes[m_at])) ++m_at;
    if (m_at >= m_bytes.size() || m_bytes[m_at] != '=') return attribute;
    ++m_at;
    return Value(std::move(attribute));
  }

  std::optional<Attribute> Value(Attribute attribute) {
    while (m_at < m_bytes.size() && IsAsciiWhitespace(m_bytes[m_at])) ++m_at;
    if (m_at >= m_bytes.size()) return std::nullopt;
    const char first = m_bytes[m_at];
    if (first == '"' || first == '\'') {
      for (++m_at; m_at < m_bytes.size(); ++m_at) {
        if (m_bytes[m_at] == first) {
          ++m_at;
          return attribute;
        }
        attribute.value += AsciiLower(m_bytes[m_at]);
      }
      return std::nullopt;
    }
    if (first == '>') return attribute;
    for (; m_at < m_bytes.size(); ++m_at) {
      const char c = m_bytes[m_at];
      if (IsAsciiWhitespace(c) || c == '>') return attribute;
      attribute.value += AsciiLower(c);
    }
    return std::nullopt;
  }

  std::string_view m_bytes;
  size_t m_at = 0;
};

// Windows-1252 by hand, so that the most common page file decodes the same on every system, with
// or without ICU. The five bytes the code page leaves undefined read as the C1 controls of the
// same number, as browsers read them.
QString DecodeWindows1252(QByteArrayView bytes) {
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (const char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    *out++ = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
  }
  return text;
}

QString Decode(QByteArrayView bytes, std::string_view encoding) {
  if (encoding == kWindows1252) return DecodeWindows1252(bytes);
  // The byte-order mark, if any, is gone already: a second one is text.
  QStringDecoder decoder(
      std::string(encoding).c_str(),
      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  if (!decoder.isValid()) {
    throw Error("The page is written in the " + std::string(encoding) +
                " encoding, which this system cannot read");
  }
  return decoder.decode(bytes);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

std::string Quoted(const QString& path) { return "\"" + Native(path).toStdString() + "\""; }

}  // namespace

QString DecodePage(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return Decode(bytes.sliced(3), kUtf8);
  if (bytes.startsWith("\xFE\xFF")) return Decode(bytes.sliced(2), kUtf16Be);
  if (bytes.startsWith("\xFF\xFE")) return Decode(bytes.sliced(2), kUtf16Le);
  const std::optional<std::string> label =
      Prescan(std::string_view(bytes.data(), size_t(bytes.size()))).Run();
  if (label) return Decode(bytes, *label);
  // A page that names no encoding falls back to Windows-1252, except that browsers opening a file
  // from disk take it as UTF-8 when all of it is: what editors save today, and never a
  // Windows-1252 text in practice.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return DecodeWindows1252(bytes);
}

TPageFile ReadPageFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error("Cannot open file " + Quoted(path) + ". " + file.errorString().toStdString());
  }
  // Files under /proc and pipes report no size; what is read is counted too.
  if (file.size() > kMostPageFileBytes) {
    throw Error("The file " + Quoted(path) + " is larger than 256 MiB, too large for a page");
  }
  const QByteArray bytes = file.read(kMostPageFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    throw Error("Cannot read file " + Quoted(path) + ". " + file.errorString().toStdString());
  }
  if (bytes.size() > kMostPageFileBytes) {
    throw Error("The file " + Quoted(path) + " is larger than 256 MiB, too large for a page");
  }
  if (bytes.isEmpty()) throw Error("The file " + Quoted(path) + " is empty");

  QString text;
  try {
    text = DecodePage(bytes);
  } catch (const Error& error) {
    throw Error("Cannot read file " + Quoted(path) + ". " + error.what());
  }
  const QByteArray utf8 = text.toUtf8();
  const std::string_view page(utf8.data(), size_t(utf8.size()));
  const std::optional<TPageParts> parts = FindPageParts(page);
  if (!parts) throw Error("The file " + Quoted(path) + " is not an HTML page");

  TPageFile pageFile;
  const std::string title = TitleText(parts->title.Of(page));
  pageFile.title = QString::fromUtf8(title.data(), qsizetype(title.size()));
  const std::string_view body = parts->body.Of(page);
  pageFile.body = QString::fromUtf8(body.data(), qsizetype(body.size()));
  return pageFile;
}

}  // namespace valedix
