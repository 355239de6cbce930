/*
 * Works out which character encoding a page's bytes are in, the way browsers do, and looks up
 * encoding names by label. SniffPageEncoding goes from the strongest sign to the weakest: a byte
 * order mark, a label in the first 1024 bytes, a label further on in the head, and last whether
 * all the bytes are valid UTF-8. Both label searches are passes of TPrescan, which moves one
 * position through the bytes, splits tags into attributes and hands a label's place to LabelAt,
 * which asks EncodingNamed for the encoding. Labels are kept as offsets into the page, so the
 * lower-case copies made on the way must stay as long as the bytes they came from.
 */
#include "core/PageEncoding.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace valedix {
namespace {

// Both views point at string literals, so an encoding name taken from the table stays valid for
// the whole run, whatever happens to the page it was looked up for.
struct TLabelEntry {
  std::string_view label;
  std::string_view encoding;
};

// The Encoding standard's table of labels, sorted by label for a binary search.
constexpr TLabelEntry kLabels[] = {
    {"866", "IBM866"},
    {"ansi_x3.4-1968", "windows-1252"},
    {"arabic", "ISO-8859-6"},
    {"ascii", "windows-1252"},
    {"asmo-708", "ISO-8859-6"},
    {"big5", "Big5"},
    {"big5-hkscs", "Big5"},
    {"chinese", "GBK"},
    {"cn-big5", "Big5"},
    {"cp1250", "windows-1250"},
    {"cp1251", "windows-1251"},
    {"cp1252", "windows-1252"},
    {"cp1253", "windows-1253"},
    {"cp1254", "windows-1254"},
    {"cp1255", "windows-1255"},
    {"cp1256", "windows-1256"},
    {"cp1257", "windows-1257"},
    {"cp1258", "windows-1258"},
    {"cp819", "windows-1252"},
    {"cp866", "IBM866"},
    {"csbig5", "Big5"},
    {"cseuckr", "EUC-KR"},
    {"cseucpkdfmtjapanese", "EUC-JP"},
    {"csgb2312", "GBK"},
    {"csibm866", "IBM866"},
    {"csiso2022jp", "ISO-2022-JP"},
    {"csiso2022kr", "replacement"},
    {"csiso58gb231280", "GBK"},
    {"csiso88596e", "ISO-8859-6"},
    {"csiso88596i", "ISO-8859-6"},
    {"csiso88598e", "ISO-8859-8"},
    {"csiso88598i", "ISO-8859-8-I"},
    {"csisolatin1", "windows-1252"},
    {"csisolatin2", "ISO-8859-2"},
    {"csisolatin3", "ISO-8859-3"},
    {"csisolatin4", "ISO-8859-4"},
    {"csisolatin5", "windows-1254"},
    {"csisolatin6", "ISO-8859-10"},
    {"csisolatin9", "ISO-8859-15"},
    {"csisolatinarabic", "ISO-8859-6"},
    {"csisolatincyrillic", "ISO-8859-5"},
    {"csisolatingreek", "ISO-8859-7"},
    {"csisolatinhebrew", "ISO-8859-8"},
    {"cskoi8r", "KOI8-R"},
    {"csksc56011987", "EUC-KR"},
    {"csmacintosh", "macintosh"},
    {"csshiftjis", "Shift_JIS"},
    {"csunicode", "UTF-16LE"},
    {"cyrillic", "ISO-8859-5"},
    {"dos-874", "windows-874"},
    {"ecma-114", "ISO-8859-6"},
    {"ecma-118", "ISO-8859-7"},
    {"elot_928", "ISO-8859-7"},
    {"euc-jp", "EUC-JP"},
    {"euc-kr", "EUC-KR"},
    {"gb18030", "gb18030"},
    {"gb2312", "GBK"},
    {"gb_2312", "GBK"},
    {"gb_2312-80", "GBK"},
    {"gbk", "GBK"},
    {"greek", "ISO-8859-7"},
    {"greek8", "ISO-8859-7"},
    {"hebrew", "ISO-8859-8"},
    {"hz-gb-2312", "replacement"},
    {"ibm819", "windows-1252"},
    {"ibm866", "IBM866"},
    {"iso-10646-ucs-2", "UTF-16LE"},
    {"iso-2022-cn", "replacement"},
    {"iso-2022-cn-ext", "replacement"},
    {"iso-2022-jp", "ISO-2022-JP"},
    {"iso-2022-kr", "replacement"},
    {"iso-8859-1", "windows-1252"},
    {"iso-8859-10", "ISO-8859-10"},
    {"iso-8859-11", "windows-874"},
    {"iso-8859-13", "ISO-8859-13"},
    {"iso-8859-14", "ISO-8859-14"},
    {"iso-8859-15", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"iso-8859-2", "ISO-8859-2"},
    {"iso-8859-3", "ISO-8859-3"},
    {"iso-8859-4", "ISO-8859-4"},
    {"iso-8859-5", "ISO-8859-5"},
    {"iso-8859-6", "ISO-8859-6"},
    {"iso-8859-6-e", "ISO-8859-6"},
    {"iso-8859-6-i", "ISO-8859-6"},
    {"iso-8859-7", "ISO-8859-7"},
    {"iso-8859-8", "ISO-8859-8"},
    {"iso-8859-8-e", "ISO-8859-8"},
    {"iso-8859-8-i", "ISO-8859-8-I"},
    {"iso-8859-9", "windows-1254"},
    {"iso-ir-100", "windows-1252"},
    {"iso-ir-101", "ISO-8859-2"},
    {"iso-ir-109", "ISO-8859-3"},
    {"iso-ir-110", "ISO-8859-4"},
    {"iso-ir-126", "ISO-8859-7"},
    {"iso-ir-127", "ISO-8859-6"},
    {"iso-ir-138", "ISO-8859-8"},
    {"iso-ir-144", "ISO-8859-5"},
    {"iso-ir-148", "windows-1254"},
    {"iso-ir-149", "EUC-KR"},
    {"iso-ir-157", "ISO-8859-10"},
    {"iso-ir-58", "GBK"},
    {"iso8859-1", "windows-1252"},
    {"iso8859-10", "ISO-8859-10"},
    {"iso8859-11", "windows-874"},
    {"iso8859-13", "ISO-8859-13"},
    {"iso8859-14", "ISO-8859-14"},
    {"iso8859-15", "ISO-8859-15"},
    {"iso8859-2", "ISO-8859-2"},
    {"iso8859-3", "ISO-8859-3"},
    {"iso8859-4", "ISO-8859-4"},
    {"iso8859-5", "ISO-8859-5"},
    {"iso8859-6", "ISO-8859-6"},
    {"iso8859-7", "ISO-8859-7"},
    {"iso8859-8", "ISO-8859-8"},
    {"iso8859-9", "windows-1254"},
    {"iso88591", "windows-1252"},
    {"iso885910", "ISO-8859-10"},
    {"iso885911", "windows-874"},
    {"iso885913", "ISO-8859-13"},
    {"iso885914", "ISO-8859-14"},
    {"iso885915", "ISO-8859-15"},
    {"iso88592", "ISO-8859-2"},
    {"iso88593", "ISO-8859-3"},
    {"iso88594", "ISO-8859-4"},
    {"iso88595", "ISO-8859-5"},
    {"iso88596", "ISO-8859-6"},
    {"iso88597", "ISO-8859-7"},
    {"iso88598", "ISO-8859-8"},
    {"iso88599", "windows-1254"},
    {"iso_8859-1", "windows-1252"},
    {"iso_8859-15", "ISO-8859-15"},
    {"iso_8859-1:1987", "windows-1252"},
    {"iso_8859-2", "ISO-8859-2"},
    {"iso_8859-2:1987", "ISO-8859-2"},
    {"iso_8859-3", "ISO-8859-3"},
    {"iso_8859-3:1988", "ISO-8859-3"},
    {"iso_8859-4", "ISO-8859-4"},
    {"iso_8859-4:1988", "ISO-8859-4"},
    {"iso_8859-5", "ISO-8859-5"},
    {"iso_8859-5:1988", "ISO-8859-5"},
    {"iso_8859-6", "ISO-8859-6"},
    {"iso_8859-6:1987", "ISO-8859-6"},
    {"iso_8859-7", "ISO-8859-7"},
    {"iso_8859-7:1987", "ISO-8859-7"},
    {"iso_8859-8", "ISO-8859-8"},
    {"iso_8859-8:1988", "ISO-8859-8"},
    {"iso_8859-9", "windows-1254"},
    {"iso_8859-9:1989", "windows-1254"},
    {"koi", "KOI8-R"},
    {"koi8", "KOI8-R"},
    {"koi8-r", "KOI8-R"},
    {"koi8-ru", "KOI8-U"},
    {"koi8-u", "KOI8-U"},
    {"koi8_r", "KOI8-R"},
    {"korean", "EUC-KR"},
    {"ks_c_5601-1987", "EUC-KR"},
    {"ks_c_5601-1989", "EUC-KR"},
    {"ksc5601", "EUC-KR"},
    {"ksc_5601", "EUC-KR"},
    {"l1", "windows-1252"},
    {"l2", "ISO-8859-2"},
    {"l3", "ISO-8859-3"},
    {"l4", "ISO-8859-4"},
    {"l5", "windows-1254"},
    {"l6", "ISO-8859-10"},
    {"l9", "ISO-8859-15"},
    {"latin1", "windows-1252"},
    {"latin2", "ISO-8859-2"},
    {"latin3", "ISO-8859-3"},
    {"latin4", "ISO-8859-4"},
    {"latin5", "windows-1254"},
    {"latin6", "ISO-8859-10"},
    {"logical", "ISO-8859-8-I"},
    {"mac", "macintosh"},
    {"macintosh", "macintosh"},
    {"ms932", "Shift_JIS"},
    {"ms_kanji", "Shift_JIS"},
    {"replacement", "replacement"},
    {"shift-jis", "Shift_JIS"},
    {"shift_jis", "Shift_JIS"},
    {"sjis", "Shift_JIS"},
    {"sun_eu_greek", "ISO-8859-7"},
    {"tis-620", "windows-874"},
    {"ucs-2", "UTF-16LE"},
    {"unicode", "UTF-16LE"},
    {"unicode-1-1-utf-8", "UTF-8"},
    {"unicode11utf8", "UTF-8"},
    {"unicode20utf8", "UTF-8"},
    {"unicodefeff", "UTF-16LE"},
    {"unicodefffe", "UTF-16BE"},
    {"us-ascii", "windows-1252"},
    {"utf-16", "UTF-16LE"},
    {"utf-16be", "UTF-16BE"},
    {"utf-16le", "UTF-16LE"},
    {"utf-8", "UTF-8"},
    {"utf8", "UTF-8"},
    {"visual", "ISO-8859-8"},
    {"windows-1250", "windows-1250"},
    {"windows-1251", "windows-1251"},
    {"windows-1252", "windows-1252"},
    {"windows-1253", "windows-1253"},
    {"windows-1254", "windows-1254"},
    {"windows-1255", "windows-1255"},
    {"windows-1256", "windows-1256"},
    {"windows-1257", "windows-1257"},
    {"windows-1258", "windows-1258"},
    {"windows-31j", "Shift_JIS"},
    {"windows-874", "windows-874"},
    {"windows-949", "EUC-KR"},
    {"x-cp1250", "windows-1250"},
    {"x-cp1251", "windows-1251"},
    {"x-cp1252", "windows-1252"},
    {"x-cp1253", "windows-1253"},
    {"x-cp1254", "windows-1254"},
    {"x-cp1255", "windows-1255"},
    {"x-cp1256", "windows-1256"},
    {"x-cp1257", "windows-1257"},
    {"x-cp1258", "windows-1258"},
    {"x-euc-jp", "EUC-JP"},
    {"x-gbk", "GBK"},
    {"x-mac-cyrillic", "x-mac-cyrillic"},
    {"x-mac-roman", "macintosh"},
    {"x-mac-ukrainian", "x-mac-cyrillic"},
    {"x-sjis", "Shift_JIS"},
    {"x-unicode20utf8", "UTF-8"},
    {"x-user-defined", "x-user-defined"},
    {"x-x-big5", "Big5"},
};

// The white space of HTML, which leaves out the vertical tab. Written out rather than taken from
// isspace, whose answer depends on the locale and which must not be given a negative char.
bool IsSpace(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// Changes ASCII letters only and gives one byte for one byte. Bytes from 0x80 up pass through
// unchanged, so a lowered copy of page text lines up with the page, offset for offset.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The word has to be given in lower case, since only the text is lowered. `at` may lie past the
// end: the first test catches that before the subtraction, which would otherwise wrap round to a
// huge size.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view lowerWord) {
  if (at > text.size() || text.size() - at < lowerWord.size()) return false;
  for (size_t i = 0; i < lowerWord.size(); ++i) {
    if (Lower(text[at + i]) != lowerWord[i]) return false;
  }
  return true;
}

// A label as the prescan reads it: [at, at + size) of the page, white space around it left out,
// and the encoding it names for the prescan. Nothing for a label no browser knows.
std::optional<TCharsetLabel> LabelAt(std::string_view page, size_t at, size_t size) {
  while (size > 0 && IsSpace(page[at])) ++at, --size;
  while (size > 0 && IsSpace(page[at + size - 1])) --size;
  // A label that was empty or all white space arrives here with size 0, and as the table has no
  // empty label it gives nothing.
  const std::optional<std::string_view> encoding = EncodingNamed(page.substr(at, size));
  if (!encoding) return std::nullopt;
  TCharsetLabel label{at, size, *encoding};
  // The label was found by reading the page as single ASCII bytes, which could not have worked had
  // the page really been UTF-16. The HTML standard therefore takes such a label as UTF-8.
  if (label.encoding == "UTF-16LE" || label.encoding == "UTF-16BE") label.encoding = "UTF-8";
  if (label.encoding == "x-user-defined") label.encoding = "windows-1252";
  return label;
}

// The charset that a <meta content="text/html; charset=..."> value names; the value stands at
// `valueAt` in the page, as the prescan copied it from there.
std::optional<TCharsetLabel> LabelInMetaContent(std::string_view page, size_t valueAt,
                                                std::string_view content) {
  // For "text/html; charset=utf-8" the word is found at 11, `at` moves to 18, where the "="
  // stands, and then to 19. The label ends at 24, so LabelAt gets valueAt + 19 and size 5.
  size_t at = 0;
  while (true) {
    size_t found = std::string_view::npos;
    for (size_t i = at; i + 7 <= content.size(); ++i) {
      if (StartsWithNoCase(content, i, "charset")) {
        found = i;
        break;
      }
    }
    if (found == std::string_view::npos) return std::nullopt;
    at = found + 7;
    while (at < content.size() && IsSpace(content[at])) ++at;
    // The word without a "=" after it is not the setting, so the search goes on behind it: in
    // "charset charset=utf-8" the second one counts. At the end of the value the next round finds
    // nothing and returns.
    if (at >= content.size() || content[at] != '=') continue;
    ++at;
    while (at < content.size() && IsSpace(content[at])) ++at;
    if (at >= content.size()) return std::nullopt;
    const char first = content[at];
    if (first == '"' || first == '\'') {
      const size_t close = content.find(first, at + 1);
      // A quote that is opened but not closed makes the whole value worthless; the rest is not
      // tried as an unquoted label.
      if (close == std::string_view::npos) return std::nullopt;
      // An offset in `content` can be added to valueAt because the copy has exactly one byte for
      // each byte of the page. The quotes themselves are left out of the label.
      return LabelAt(page, valueAt + at + 1, close - at - 1);
    }
    size_t end = at;
    while (end < content.size() && !IsSpace(content[end]) && content[end] != ';') ++end;
    return LabelAt(page, valueAt + at, end - at);
  }
}

// The HTML standard's prescan of a byte stream for its encoding, over the bytes a browser looks at
// before it starts to parse. The values it reads are copies of the page's bytes, in lower case.
class TPrescan {
 public:
  // Keeps views, not copies, so the page must outlive the scanner. The position is not set back by
  // either pass, so each scanner is good for one call of Run or RunThroughHead.
  explicit TPrescan(std::string_view page, size_t most = 1024)
      : m_page(page), m_bytes(page.substr(0, most)) {}

  // Each round starts at an unread byte and handles one comment, one tag or one plain byte. Unlike
  // RunThroughHead it does not know which elements hold text, so a <meta> written inside a script
  // counts here.
  std::optional<TCharsetLabel> Run() {
    while (m_at < m_bytes.size()) {
      if (StartsWith("<!--")) {
        // The comment's "-->" may share its dashes with "<!--": "<!-->" is a whole comment.
        const size_t end = m_bytes.find("-->", m_at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        m_at = end + 3;
        continue;
      }
      // The byte after the name decides: "<metadata" is not a <meta> and falls to the branch for
      // other tags, where its attributes are passed over.
      if (StartsWithNoCase(m_bytes, m_at, "<meta") && m_at + 5 < m_bytes.size() &&
          (IsSpace(m_bytes[m_at + 5]) || m_bytes[m_at + 5] == '/')) {
        m_at += 5;
        if (std::optional<TCharsetLabel> label = Meta()) return label;
      } else if (IsTagStart()) {
        while (m_at < m_bytes.size() && !IsSpace(m_bytes[m_at]) && m_bytes[m_at] != '>') ++m_at;
        // Reading the attributes, rather than looking for the next ">", keeps a ">" or a "<meta"
        // inside a quoted value from being taken for markup.
        while (NextAttribute()) {
        }
      } else if (StartsWith("<!") || StartsWith("</") || StartsWith("<?")) {
        const size_t end = m_bytes.find('>', m_at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        // Left on the ">" itself, as the tag branches do, because the step at the end of the loop
        // moves past it.
        m_at = end;
      }
      ++m_at;
    }
    return std::nullopt;
  }

  // Chromium's look for a label past the first 1024 bytes: it reads on as long as the page is
  // in its head (what it has read holds no tag that a head cannot hold) and until 1024 bytes
  // are read, as a tokenizer does: the content of scripts, styles and titles is text, in which
  // no label counts.
  std::optional<TCharsetLabel> RunThroughHead() {
    bool inHead = true;
    while (m_at < m_bytes.size()) {
      // Tested only between pieces of markup, so a tag that begins before byte 1024 is still read
      // to its end. With a <body> at byte 200, a <meta> at 600 is found, but one at 1500 is not,
      // since the loop stops at the first round past 1024.
      if (!inHead && m_at >= 1024) return std::nullopt;
      if (m_bytes[m_at] != '<') {
        ++m_at;
        continue;
      }
      if (StartsWith("<!--")) {
        const size_t end = m_bytes.find("-->", m_at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        m_at = end + 3;
        continue;
      }
      const bool endTag = m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '/';
      // A "<" with no letter after it opens no tag. "<!", "<?" and "</" run to the next ">", while
      // a lone "<", as in "a < b", is plain text and only that one byte is passed.
      if (!IsLetter(m_at + (endTag ? 2 : 1))) {
        if (StartsWith("<!") || StartsWith("<?") || endTag) {
          const size_t end = m_bytes.find('>', m_at + 1);
          if (end == std::string_view::npos) return std::nullopt;
          m_at = end + 1;
        } else {
          ++m_at;
        }
        continue;
      }
      m_at += endTag ? 2 : 1;
      std::string name;
      while (m_at < m_bytes.size() && !IsSpace(m_bytes[m_at]) && m_bytes[m_at] != '>' &&
             m_bytes[m_at] != '/') {
        name += Lower(m_bytes[m_at++]);
      }
      // An end tag "</meta ...>" gives no label; its attributes are skipped like those of other
      // tags.
      if (!endTag && name == "meta") {
        if (std::optional<TCharsetLabel> label = Meta()) return label;
      } else {
        while (NextAttribute()) {
        }
      }
      if (m_at < m_bytes.size()) ++m_at;  // the ">"
      static constexpr std::string_view kInHead[] = {"script", "noscript", "style", "link",
                                                     "meta",   "object",   "title", "base"};
      // <html> and <head> belong to the head only as start tags: "</head>" ends it, just as <body>
      // or <div> does. Once cleared, inHead is not set again.
      const bool headTag =
          std::find(std::begin(kInHead), std::end(kInHead), name) != std::end(kInHead) ||
          (!endTag && (name == "html" || name == "head"));
      if (!headTag) inHead = false;
      if (endTag) continue;
      // Everything after <plaintext> is text, and no end tag can close it, so no label can follow.
      if (name == "plaintext") return std::nullopt;
      static constexpr std::string_view kText[] = {"script",   "style",    "title",
                                                   "textarea", "xmp",      "iframe",
                                                   "noembed",  "noframes", "noscript"};
      if (std::find(std::begin(kText), std::end(kText), name) != std::end(kText)) {
        // The position is now behind the start tag's ">", so the search covers the element's
        // content only. End tags have already gone back to the top of the loop, or "</script>"
        // would start a search of its own.
        SkipTextTo("</" + name);
      }
    }
    return std::nullopt;
  }

 private:
  // Past the text of an element that holds text, up to its end tag.
  void SkipTextTo(const std::string& lowerEndTag) {
    // Stops on the "<" of the end tag, not behind it, so that the main loop reads that tag like
    // any other. Without an end tag the rest of the page is text, and the position is put at the
    // end, which finishes the pass.
    for (size_t at = m_bytes.find("</", m_at); at != std::string_view::npos;
         at = m_bytes.find("</", at + 1)) {
      if (StartsWithNoCase(m_bytes, at, lowerEndTag)) {
        m_at = at;
        return;
      }
    }
    m_at = m_bytes.size();
  }

  // The value is a lowered copy for comparing; valueAt is where its first byte stands in the page,
  // behind an opening quote. The scanned bytes are a prefix of the page, so the offset holds for
  // both.
  struct Attribute {
    std::string name;
    std::string value;
    size_t valueAt = 0;
  };

  // The position must not be past the end, or substr throws. The loops of both passes see to that
  // before they call this.
  bool StartsWith(std::string_view text) const { return m_bytes.substr(m_at).starts_with(text); }

  // May be asked about a position past the end, which counts as no letter, so callers can look
  // ahead without a test of their own.
  bool IsLetter(size_t at) const {
    const char c = at < m_bytes.size() ? Lower(m_bytes[at]) : '\0';
    return c >= 'a' && c <= 'z';
  }
  bool IsTagStart() const {
    return m_bytes[m_at] == '<' &&
           (IsLetter(m_at + 1) ||
            (m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '/' && IsLetter(m_at + 2)));
  }

  // The attributes of one <meta>; its label when it gives one as the standard requires.
  std::optional<TCharsetLabel> Meta() {
    // Only the first attribute of a name counts, as in browsers: in <meta charset=utf-8
    // charset=big5> the second is ignored.
    std::vector<std::string> seen;
    bool gotPragma = false;
    // Has three states: unset while no source of a label was seen, true when the label came from
    // `content` and needs http-equiv="content-type" beside it, false when a `charset` attribute
    // was seen. It is judged after the loop because the attributes may come in either order.
    std::optional<bool> needPragma;
    std::optional<TCharsetLabel> charset;
    while (std::optional<Attribute> attribute = NextAttribute()) {
      if (std::find(seen.begin(), seen.end(), attribute->name) != seen.end()) continue;
      seen.push_back(attribute->name);
      if (attribute->name == "http-equiv") {
        if (attribute->value == "content-type") gotPragma = true;
      } else if (attribute->name == "content") {
        if (!charset) {
          if ((charset = LabelInMetaContent(m_page, attribute->valueAt, attribute->value))) {
            needPragma = true;
          }
        }
      } else if (attribute->name == "charset") {
        // Replaces a label already taken from `content`, even when this one names no known
        // encoding; the tag then gives nothing unless a later `content` supplies a label.
        charset = LabelAt(m_page, attribute->valueAt, attribute->value.size());
        needPragma = false;
      }
    }
    if (!needPragma || (*needPragma && !gotPragma) || !charset) return std::nullopt;
    return charset;
  }

  // The next attribute of the tag at hand, or nothing at its end.
  std::optional<Attribute> NextAttribute() {
    while (m_at < m_bytes.size() && (IsSpace(m_bytes[m_at]) || m_bytes[m_at] == '/')) ++m_at;
    // The ">" is left unread, so that asking again at the end of a tag gives nothing again and the
    // caller decides when to step past it.
    if (m_at >= m_bytes.size() || m_bytes[m_at] == '>') return std::nullopt;
    Attribute attribute;
    for (;; ++m_at) {
      // The bytes ended inside the name, so it may be cut short and is not reported.
      if (m_at >= m_bytes.size()) return std::nullopt;
      const char c = m_bytes[m_at];
      // A "=" in first place is part of the name, as the standard has it. Without the test for an
      // empty name, "<meta =x>" would give an attribute with no name.
      if (c == '=' && !attribute.name.empty()) {
        ++m_at;
        return Value(std::move(attribute));
      }
      if (IsSpace(c)) break;
      if (c == '/' || c == '>') return attribute;
      attribute.name += Lower(c);
    }
    while (m_at < m_bytes.size() && IsSpace(m_bytes[m_at])) ++m_at;
    // A name with white space behind it and no "=" has an empty value. The position is already on
    // the next attribute's first byte, so nothing of that is lost.
    if (m_at >= m_bytes.size() || m_bytes[m_at] != '=') return attribute;
    ++m_at;
    return Value(std::move(attribute));
  }

  std::optional<Attribute> Value(Attribute attribute) {
    while (m_at < m_bytes.size() && IsSpace(m_bytes[m_at])) ++m_at;
    if (m_at >= m_bytes.size()) return std::nullopt;
    const char first = m_bytes[m_at];
    if (first == '"' || first == '\'') {
      attribute.valueAt = m_at + 1;
      for (++m_at; m_at < m_bytes.size(); ++m_at) {
        if (m_bytes[m_at] == first) {
          // Steps over the closing quote, which would otherwise begin the name of the next
          // attribute.
          ++m_at;
          return attribute;
        }
        attribute.value += Lower(m_bytes[m_at]);
      }
      return std::nullopt;
    }
    attribute.valueAt = m_at;
    // In "charset=>" the value is empty and the ">" still ends the tag, so it must stay unread.
    if (first == '>') return attribute;
    for (; m_at < m_bytes.size(); ++m_at) {
      const char c = m_bytes[m_at];
      // A "/" does not end an unquoted value: <meta charset=utf-8/> gives "utf-8/", which matches
      // no label.
      if (IsSpace(c) || c == '>') return attribute;
      attribute.value += Lower(c);
    }
    // A value that runs into the end of the bytes may be cut: "iso-8859-15" could look like
    // "iso-8859-1", which is another encoding. So it is dropped.
    return std::nullopt;
  }

  // The whole page, from which labels are read by offset; m_bytes is the part that the scan may
  // look at, and m_at counts in both.
  std::string_view m_page;
  std::string_view m_bytes;
  size_t m_at = 0;
};

}  // namespace

std::optional<std::string_view> EncodingNamed(std::string_view label) {
  while (!label.empty() && IsSpace(label.front())) label.remove_prefix(1);
  while (!label.empty() && IsSpace(label.back())) label.remove_suffix(1);
  std::string lower(label);
  for (char& c : lower) c = Lower(c);
  // The order is that of plain bytes, and a new entry has to keep to it or labels near it stop
  // being found: "-" sorts before digits and "_" after them, and "iso-8859-16" comes before
  // "iso-8859-2".
  const auto* entry =
      std::lower_bound(std::begin(kLabels), std::end(kLabels), lower,
                       [](const TLabelEntry& e, const std::string& l) { return e.label < l; });
  // The search gives the first label not less than the one asked for, which for an unknown label
  // is merely its neighbour, so equality must be tested.
  if (entry == std::end(kLabels) || entry->label != lower) return std::nullopt;
  return entry->encoding;
}

std::optional<TCharsetLabel> PrescanCharset(std::string_view page) { return TPrescan(page).Run(); }

// Accepts exactly the well-formed sequences, so overlong forms, surrogates and cut characters all
// fail. Empty input and pure ASCII pass.
bool IsUtf8(std::string_view bytes) {
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = at + bytes.size();
  while (at < end) {
    // Eight ASCII bytes at a time: most of a page is ASCII.
    while (end - at >= 8) {
      // Copied into a word because the bytes may stand at any address. The mask picks the top bit
      // of each of the eight bytes, which is set only outside ASCII, so the byte order of the
      // machine does not matter.
      uint64_t word;
      __builtin_memcpy(&word, at, 8);
      if (word & 0x8080808080808080ull) break;
      at += 8;
    }
    // The fast loop may have used up the bytes exactly, and the next line reads one.
    if (at == end) break;
    const unsigned char b = *at;
    if (b < 0x80) {
      ++at;
      continue;
    }
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the byte after the first
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and 0x80 to 0xBF only continue a
    // character, so as first bytes they end in the `return false` below.
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;   // no overlong forms
      if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
      return false;
    }
    // The length is tested first, so that a character cut off at the end fails without a read past
    // it. For E2 82 AC the length is 3, 0x82 lies within 0x80 to 0xBF, and the loop below checks
    // 0xAC.
    if (size_t(end - at) < length || at[1] < low || at[1] > high) return false;
    for (size_t i = 2; i < length; ++i) {
      if ((at[i] & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

TPageEncoding SniffPageEncoding(std::string_view bytes) {
  // A mark outranks any label in the page. The number given with the encoding is the mark's length
  // in bytes.
  if (bytes.starts_with("\xEF\xBB\xBF")) return {"UTF-8", 3};
  if (bytes.starts_with("\xFE\xFF")) return {"UTF-16BE", 2};
  if (bytes.starts_with("\xFF\xFE")) return {"UTF-16LE", 2};
  // This pass must come before the one through the head, because the two can disagree: a label
  // inside an early script is found here and skipped there.
  if (const std::optional<TCharsetLabel> label = PrescanCharset(bytes)) return {label->encoding};
  // Chromium reads on past the first 1024 bytes while the page is in its head.
  if (const std::optional<TCharsetLabel> label = TPrescan(bytes, bytes.size()).RunThroughHead()) {
    return {label->encoding};
  }
  // A page that names no encoding falls back to windows-1252, except that browsers opening a file
  // from disk take it as UTF-8 when all of it is: what editors save today, and never a
  // windows-1252 text in practice.
  return {IsUtf8(bytes) ? "UTF-8" : "windows-1252"};
}

}  // namespace valedix
