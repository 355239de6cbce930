#include "tests/property/PageInvariants.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include "core/MadePage.h"
#include "core/PageCheck.h"
#include "core/PageEncoding.h"
#include "core/Templates.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VALEDIX_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VALEDIX_ADDRESS_SANITIZER)
// Debian's gumbo (0.10.1) loses the strings of a doctype token that it drops in a head's
// <noscript> ("<head><noscript><!DOCTYPE html>"), a frame that random inputs make; the leak is the
// library's, not the page assembly's or the check's, and would fail every program that parses
// such a frame under LeakSanitizer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgumbo.so\n"; }
#endif

namespace valedix::test {

// Each token stands here once, though $$$TITLE$$$ and $$$DIALOG_TEXT$$$ occur in more than one
// template.
const std::vector<std::string_view> kTemplateTokens = {"$$$DIALOG_TEXT$$$",
                                                       "$$$Step_2_SALES_PAGE_CODE$$$",
                                                       "$$$SECONDARY_PAGE$$$",
                                                       "$$$TITLE$$$",
                                                       "$$$BODY$$$",
                                                       "$$$TOP_JS_PART$$$",
                                                       "$$$BOTTOM_DIVS_PART$$$"};

namespace {

// A template cut at its tokens, which stand in it in the order given; in a UTF-8 page its
// charset label names UTF-8.
std::vector<std::string> Cut(const char* name, std::initializer_list<std::string_view> tokens,
                             TTextEncoding encoding = TTextEncoding::Windows1252) {
  std::string text = LoadTemplate(name);
  const std::string_view label = "charset=ISO-8859-1";
  // Done before the cut, so the pieces already hold the new label; it is 13 bytes instead of 18,
  // which makes the UTF-8 page's template text 5 bytes shorter.
  if (encoding == TTextEncoding::Utf8 && text.find(label) != std::string::npos) {
    text.replace(text.find(label), label.size(), "charset=UTF-8");
  }
  std::vector<std::string> pieces;
  size_t from = 0;
  for (std::string_view token : tokens) {
    // The search goes on behind the last token, so tokens given in the wrong order throw. Text
    // before, between and after them is kept even if empty: n tokens give n + 1 pieces.
    const size_t at = text.find(token, from);
    if (at == std::string::npos) throw std::logic_error(std::string(name) + " lacks a token");
    pieces.push_back(text.substr(from, at - from));
    from = at + token.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

struct TemplatePieces {
  explicit TemplatePieces(TTextEncoding encoding)
      : result(Cut("RESULT_TEMPLATE",
                   {"$$$TITLE$$$", "$$$TOP_JS_PART$$$", "$$$BOTTOM_DIVS_PART$$$"}, encoding)),
        newPage(Cut("STEP4_GEN_RADIOLOW", {"$$$TITLE$$$", "$$$BODY$$$"})) {}
  std::vector<std::string> result;
  std::vector<std::string> script = Cut("JSCODE", {"$$$DIALOG_TEXT$$$"});
  std::vector<std::string> divisions =
      Cut("SECONDARY_HTML", {"$$$Step_2_SALES_PAGE_CODE$$$", "$$$SECONDARY_PAGE$$$"});
  std::vector<std::string> newPage;
  std::vector<std::string> inPage =
      Cut("INPAGE_MESSAGE", {"$$$DIALOG_TEXT$$$", "$$$INPAGE_OPTIONS$$$"});
};

// Both sets are cut on the first call and kept to the end of the process, so the reference stays
// valid and a fuzzer does not cut them again for each input.
const TemplatePieces& Pieces(TTextEncoding encoding) {
  static const TemplatePieces windows1252(TTextEncoding::Windows1252);
  static const TemplatePieces utf8(TTextEncoding::Utf8);
  return encoding == TTextEncoding::Utf8 ? utf8 : windows1252;
}

// Makes at most 60 bytes printable. A backslash is written as \x5C too, so that an escape in the
// message cannot be taken for bytes of the page.
std::string Shown(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes.substr(0, 60)) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && b != '\\') {
      shown += c;
    } else {
      // Backslash, x, two digits and the closing zero.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      shown += hex;
    }
  }
  return bytes.size() > 60 ? shown + "..." : shown;
}

// Lowers the text but not the pattern, so a pattern with a capital letter would not match.
bool ContainsNoCase(std::string_view text, std::string_view lowerPattern) {
  return std::search(text.begin(), text.end(), lowerPattern.begin(), lowerPattern.end(),
                     [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                     }) != text.end();
}

// A stretch of the sales page's frame taken out of the page: where it stood in what is left, and
// how long it was.
struct FrameCut {
  size_t at;
  size_t size;
};

// Reads the page from the front, piece by piece: the template's own texts and the inputs in
// turn. After the first mismatch it stops, since nothing after it can be lined up any more.
// The template texts hold no "$" outside their tokens, so a page that reads through holds
// template tokens only inside the inputs. A page built in a frame is read with the frame's
// stretches cut out (`cuts`); the reader notes where they may have stood.
class PageReader {
 public:
  PageReader(std::string_view page, std::vector<std::string>& violations,
             const std::vector<FrameCut>& cuts)
      : m_page(page), m_violations(violations), m_cuts(cuts) {}

  // A stretch of the page's frame, read with a place between each two of its texts where the
  // sales page's frame may stand.
  void Frame(const std::vector<std::string>& texts, const char* where) {
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0 && !m_lost) m_marks.push_back(m_at);
      Literal(texts[i], where);
    }
  }

  // Each stretch of the frame stands where the frame may stand, not inside a text of the program.
  void FrameWhereItMayStand() {
    if (m_lost) return;
    for (const FrameCut& cut : m_cuts) {
      if (std::find(m_marks.begin(), m_marks.end(), cut.at) == m_marks.end()) {
        m_at = cut.at;
        Lose("the sales page head stands inside the program's own text");
        return;
      }
    }
  }

  void Literal(std::string_view expected, const char* where) {
    if (m_lost) return;
    // substr cuts off at the page's end, so a page that stops early compares unequal. It does not
    // throw, because m_at moves just over bytes that were found and so stays within the page.
    if (m_page.substr(m_at, expected.size()) != expected) {
      Lose(std::string("template text ") + where + " is not there");
      return;
    }
    m_at += expected.size();
  }

  void Input(std::string_view value, const char* field) {
    if (m_lost) return;
    if (m_page.substr(m_at, value.size()) != value) {
      Lose(std::string(field) + " is not there verbatim");
      return;
    }
    m_at += value.size();
  }

  // The part from here up to where `next` stands, taken as an input.
  std::string_view InputUntil(std::string_view next, const char* field) {
    if (m_lost) return {};
    const size_t end = m_page.find(next, m_at);
    if (end == std::string_view::npos) {
      Lose(std::string("nothing follows ") + field);
      return {};
    }
    const std::string_view input = m_page.substr(m_at, end - m_at);
    m_at = end;
    return input;
  }

  // The text of a script element from here to where the HTML tokenizer ends it: the first
  // "</script" in any case followed by white space, "/" or ">". It must not hold "<!--", after
  // which a "<script" would take the element on past that end tag; with each "<\" read as "<",
  // it must be what was typed.
  void ScriptBlock(std::string_view typed, const char* field) {
    if (m_lost) return;
    // A "</" that ends nothing, as in "</b>" or "</scripture>", is stepped over by the loop's
    // ++end. A "</script" with no byte after it does not count either.
    size_t end = m_at;
    for (;; ++end) {
      end = m_page.find("</", end);
      if (end == std::string_view::npos) {
        Lose(std::string("nothing ends the script element of ") + field);
        return;
      }
      if (ContainsNoCase(m_page.substr(end, 8), "</script") && end + 8 < m_page.size() &&
          std::string_view("\t\n\f\r />").find(m_page[end + 8]) != std::string_view::npos) {
        break;
      }
    }
    const std::string_view text = m_page.substr(m_at, end - m_at);
    if (ContainsNoCase(text, "<!--")) Lose(std::string(field) + " opens a comment in its script");
    std::string read;
    // One backslash is dropped after a "<": "<\/script>" reads as "</script>", and "<\\" as "<\".
    for (size_t i = 0; i < text.size(); ++i) {
      read += text[i];
      if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
    }
    // The comment check above may have reported already; testing m_lost keeps it to one violation
    // per page.
    if (!m_lost && read != typed) Lose(std::string(field) + " does not read back as typed");
    m_at = end;
  }

  // Without this, bytes added after the last template text would go unnoticed.
  void End() {
    if (!m_lost && m_at != m_page.size()) Lose("the page goes on after its last template text");
  }

  bool Lost() const { return m_lost; }

 private:
  void Lose(const std::string& what) {
    size_t inPage = m_at;
    for (const FrameCut& cut : m_cuts) {
      if (cut.at <= m_at) inPage += cut.size;
    }
    m_violations.push_back(what + " at byte " + std::to_string(inPage) + ", which reads \"" +
                           Shown(m_page.substr(m_at)) + "\"");
    m_lost = true;
  }

  std::string_view m_page;
  std::vector<std::string>& m_violations;
  const std::vector<FrameCut>& m_cuts;
  std::vector<size_t> m_marks;
  size_t m_at = 0;
  bool m_lost = false;
};

// The page's frame around the title, the script and the body, each stretch as the texts between
// which the sales page's frame may stand.
struct PageFrame {
  std::vector<std::string> beforeTitle, titleToScript, scriptToBody, end;
};

// The templates' own frame.
PageFrame TemplateFrame(const TemplatePieces& t) {
  return {{t.result[0]}, {t.result[1]}, {t.result[2]}, {t.result[3]}};
}

// The frame of a page built in the sales page's: the templates' line breaks around what the
// program adds, which is the charset label and the title at the head's start and the script at
// its end, and the templates' doctype and <body> tag where the sales page writes none (as the
// browser reads it).
PageFrame SalesPageFrame(const TemplatePieces& t, std::string_view salesPageHead) {
  // Whether the frame writes a <body> tag, as a browser that runs scripts reads it.
  const THtmlTree tree = ParseHtmlAsScriptsRun(salesPageHead);
  const THtmlNode* body = tree.FirstElement("body");
  const bool bodyTag = body != nullptr && body->begin;
  // "<!DOCTYPE ...>\r\n<html>\r\n<head>\r\n<meta ... charset=...>\r\n<title>"
  const std::string& top = t.result[0];
  const size_t label = top.find("\r\n<meta"), title = top.find("\r\n<title>");
  if (label == std::string::npos || title < label) {
    throw std::logic_error("RESULT_TEMPLATE lacks its label or title");
  }
  const std::string doctype = tree.hasDoctype ? "" : top.substr(0, top.find("\r\n") + 2);
  // "</title>\r\n\r\n" and "\r\n\r\n<body>\r\n\r\n", cut after their first line break.
  const std::string& afterTitle = t.result[1];
  const std::string& beforeBody = t.result[2];
  return {{doctype, top.substr(label)},
          {afterTitle.substr(0, afterTitle.size() - 2), "\r\n"},
          {"\r\n", bodyTag ? "\r\n\r\n" : beforeBody.substr(2)},
          {t.result[3]}};
}

// Which box the byte at `offset` came from; a page without parts is the templates' alone.
TPageSource SourceAt(const TBuiltPage& page, size_t offset) {
  for (const TPagePart& part : page.parts) {
    if (offset >= part.begin && offset < part.end) return part.source;
  }
  return TPageSource::Template;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `count` hex digits at `at`; -1 if they are not all there.
long HexDigits(std::string_view text, size_t at, size_t count) {
  // Digits cut off by the end of the text count as absent. A real value is 0 or more, so -1 cannot
  // be mistaken for one.
  if (at + count > text.size()) return -1;
  long value = 0;
  for (size_t i = at; i < at + count; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

// Drops the CR of a CR LF and keeps a lone one: "a\r\nb" gives "a\nb", and CR CR LF gives CR LF.
std::string TypedAsShown(std::string_view typed) {
  std::string shown;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
    shown += typed[i];
  }
  return shown;
}

// Reads the inside of a double-quoted script string as a script engine would. It gives nullopt
// where the string would end early or an escape is malformed, so a caller can tell that from an
// empty text.
std::optional<std::string> DecodeScriptString(std::string_view body) {
  std::string decoded;
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '"' || c == '\r' || c == '\n') return std::nullopt;
    if (c != '\\') {
      decoded += c;
      continue;
    }
    // A backslash at the very end would escape the closing quote.
    if (++i == body.size()) return std::nullopt;
    long value = 0;
    switch (body[i]) {
      case 'n': decoded += '\n'; break;
      case 'r': decoded += '\r'; break;
      case 't': decoded += '\t'; break;
      case 'b': decoded += '\b'; break;
      case 'f': decoded += '\f'; break;
      case 'v': decoded += '\v'; break;
      case '0':
        // Followed by a digit, \0 would be a legacy octal escape and not a zero byte.
        if (i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '9') return std::nullopt;
        decoded += '\0';
        break;
      case 'x':
        if ((value = HexDigits(body, i + 1, 2)) < 0) return std::nullopt;
        decoded += static_cast<char>(value);
        // Leaves i on the last hex digit; the loop's ++i then moves past it.
        i += 2;
        break;
      case 'u':
        if ((value = HexDigits(body, i + 1, 4)) < 0 || value > 0xFF) return std::nullopt;
        decoded += static_cast<char>(value);
        i += 4;
        break;
      case '\r':  // a line continuation adds nothing
        // CR LF is one line end, so both bytes belong to the continuation.
        if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        break;
      case '\n': break;
      default:
        if (body[i] >= '1' && body[i] <= '9') return std::nullopt;  // legacy octal
        // Other characters stand for themselves, so \" gives a quote and \/ a slash.
        decoded += body[i];
    }
  }
  return decoded;
}

namespace {

// The in-page box's options as the script reads them: an object that nothing in it can end
// early, nor the script element, with the caption and the link as typed (none for none, which
// the box reads in the page's language, and only an http(s) link).
std::vector<std::string> InPageOptionsViolations(const TInPageOptions& options,
                                                 std::string_view text) {
  std::vector<std::string> violations;
  if (!text.starts_with('{') || !text.ends_with('}') || text.find('<') != std::string_view::npos) {
    violations.push_back("the in-page options are no plain object: \"" + Shown(text) + "\"");
    return violations;
  }
  const auto value = [text](std::string_view name) -> std::optional<std::string> {
    const std::string key = "\"" + std::string(name) + "\":\"";
    size_t at = text.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    at += key.size();
    size_t end = at;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return DecodeScriptString(text.substr(at, end - at));
  };
  const std::optional<std::string> caption = value("caption");
  if (caption != TypedAsShown(options.Caption)) {
    violations.push_back("the in-page box's caption does not read as typed");
  }
  const std::optional<std::string> link = value("link");
  const auto web = [](std::string_view l) {
    std::string start(l.substr(0, 8));
    for (char& c : start) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return start.starts_with("http://") || start.starts_with("https://");
  };
  if (!link || (!link->empty() && (*link != TypedAsShown(options.Link) || !web(*link)))) {
    violations.push_back("the in-page box's link is not the typed web address, nor none");
  }
  return violations;
}

}  // namespace

std::vector<std::string> PageViolations(const TPageInputs& inputs, const TBuiltPage& built) {
  const TemplatePieces& t = Pieces(inputs.Encoding);
  std::vector<std::string> violations;
  const std::string_view whole = built.text;

  // The parts that came from the page head box, joined, are the frame as written; what is left
  // when they are cut out is read as the page the program writes around them.
  std::string frameRead, page;
  std::vector<FrameCut> cuts;
  size_t from = 0;
  for (const TPagePart& part : built.parts) {
    if (part.source != TPageSource::SalesPageHead) continue;
    if (part.begin < from || part.end < part.begin || part.end > whole.size()) {
      violations.push_back("the parts of the page are not in page order");
      return violations;
    }
    page.append(whole.substr(from, part.begin - from));
    cuts.push_back({page.size(), part.end - part.begin});
    frameRead.append(whole.substr(part.begin, part.end - part.begin));
    from = part.end;
  }
  page.append(whole.substr(from));
  if (frameRead != inputs.SalesPageHead) {
    violations.push_back("the page's parts from the sales page head read \"" + Shown(frameRead) +
                         "\", not the frame as written");
  }
  const PageFrame frame =
      inputs.SalesPageHead.empty() ? TemplateFrame(t) : SalesPageFrame(t, inputs.SalesPageHead);
  PageReader reader(page, violations, cuts);

  size_t inPageSize =
      inputs.InPageMessage ? t.inPage[0].size() + t.inPage[1].size() + t.inPage[2].size() : 0;
  const size_t dialogCopies = inputs.InPageMessage ? 2 : 1;

  reader.Frame(frame.beforeTitle, "before the title");
  reader.Input(inputs.SalesPageTitle, "SalesPageTitle");
  reader.Frame(frame.titleToScript, "between title and script");
  reader.Literal(t.script[0], "before the dialog text");
  // An escaped dialog text holds no bare double quote, which the text after it starts with.
  const std::string_view dialog = reader.InputUntil(t.script[1], "DialogText");
  reader.Literal(t.script[1], "after the dialog text");
  reader.Frame(frame.scriptToBody, "between script and body");
  reader.Literal(t.divisions[0], "before the sales body");
  reader.Input(inputs.SalesPageMemo, "SalesPageMemo");
  reader.Literal(t.divisions[1], "between sales body and the page behind");
  // The same page is in MainBody alone; a new page stands inert in ExitDive.
  if (inputs.NewHTML) {
    reader.Literal(t.newPage[0], "before the new page's title");
    reader.ScriptBlock(inputs.NewHTMLTitle, "NewHTMLTitle");
    reader.Literal(t.newPage[1], "between the new page's title and body");
    reader.ScriptBlock(inputs.NewHTMLBody, "NewHTMLBody");
    reader.Literal(t.newPage[2], "after the new page's body");
  }
  reader.Literal(t.divisions[2], "after the page behind");
  if (inputs.InPageMessage) {
    reader.Literal(t.inPage[0], "before the in-page message");
    reader.Input(dialog, "the in-page message's copy of the dialog text");
    reader.Literal(t.inPage[1], "after the in-page message");
    const std::string_view options = reader.InputUntil(t.inPage[2], "the in-page box's options");
    reader.Literal(t.inPage[2], "after the in-page box's options");
    inPageSize += options.size();
    if (!reader.Lost()) {
      for (std::string& violation : InPageOptionsViolations(inputs.InPage, options)) {
        violations.push_back(std::move(violation));
      }
    }
  }
  reader.Frame(frame.end, "at the end");
  reader.End();
  reader.FrameWhereItMayStand();

  if (!reader.Lost()) {
    const std::optional<std::string> decoded = DecodeScriptString(dialog);
    if (!decoded) {
      violations.push_back("the dialog text is no script string body: \"" + Shown(dialog) + "\"");
    } else if (*decoded != TypedAsShown(inputs.DialogText)) {
      violations.push_back("the script string shows \"" + Shown(*decoded) +
                           "\", not what was typed");
    }
    // Either would change where the browser ends the first script element.
    if (ContainsNoCase(dialog, "</script") || ContainsNoCase(dialog, "<script")) {
      violations.push_back("the dialog text holds a script tag: \"" + Shown(dialog) + "\"");
    }
  }

  const bool newPageAsTyped =
      !inputs.NewHTML || (inputs.NewHTMLTitle.find('<') == std::string::npos &&
                          inputs.NewHTMLBody.find('<') == std::string::npos);
  if (inputs.DialogText.find_first_of(kDialogBytesToEscape) == std::string::npos &&
      newPageAsTyped) {
    size_t expected = inputs.DialogText.size() * dialogCopies + inputs.SalesPageTitle.size() +
                      inputs.SalesPageHead.size() + inputs.SalesPageMemo.size() + inPageSize;
    for (const auto* pieces : {&frame.beforeTitle, &frame.titleToScript, &frame.scriptToBody,
                               &frame.end, &t.script, &t.divisions}) {
      for (const std::string& piece : *pieces) expected += piece.size();
    }
    if (inputs.NewHTML) {
      expected += t.newPage[0].size() + t.newPage[1].size() + t.newPage[2].size() +
                  inputs.NewHTMLTitle.size() + inputs.NewHTMLBody.size();
    }
    if (whole.size() != expected) {
      violations.push_back("the page has " + std::to_string(whole.size()) + " bytes, not " +
                           std::to_string(expected));
    }
  }

  return violations;
}

std::vector<std::string> PageViolations(const TPageInputs& inputs, std::string_view page) {
  return PageViolations(inputs, TBuiltPage{std::string(page), {}});
}

std::optional<std::string> NewPageMarkup(const TBuiltPage& page, const THtmlTree& tree) {
  const auto sourceAt = [&page](size_t offset) { return SourceAt(page, offset); };
  for (const THtmlNode& node : tree.nodes) {
    if (!node.begin) continue;
    const TPageSource source = sourceAt(*node.begin);
    if (source != TPageSource::NewHTMLTitle && source != TPageSource::NewHTMLBody) continue;
    const THtmlNode& parent = tree.Parent(node);
    if (node.kind != THtmlNode::Kind::Text || parent.tag != "script" || parent.foreign ||
        !parent.begin || sourceAt(*parent.begin) != TPageSource::Template) {
      return "the new page's bytes at " + std::to_string(*node.begin) +
             " are markup in the page: \"" + Shown(page.text.substr(*node.begin)) + "\"";
    }
  }
  return std::nullopt;
}

namespace {

// Where the first "</" + `tag` end tag, in any case and ended as the tokenizer ends it, stands
// in `text` from `from` on; npos if none.
size_t EndTagFrom(std::string_view text, std::string_view lowerTag, size_t from) {
  for (size_t at = text.find("</", from); at != std::string_view::npos;
       at = text.find("</", at + 1)) {
    const size_t after = at + 2 + lowerTag.size();
    if (after < text.size() && ContainsNoCase(text.substr(at + 2, lowerTag.size()), lowerTag) &&
        std::string_view("\t\n\f\r />").find(text[after]) != std::string_view::npos) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Where the first "<script" start tag, in any case, stands in `text` from `from` on.
size_t StartTagFrom(std::string_view text, size_t from) {
  for (size_t at = text.find('<', from); at != std::string_view::npos;
       at = text.find('<', at + 1)) {
    if (ContainsNoCase(text.substr(at, 7), "<script")) return at;
  }
  throw std::logic_error("JSCODE lacks its second script element");
}

// Where the template text `text` stands in the page's template parts from `from` on; npos if not.
size_t InTemplate(const TBuiltPage& page, std::string_view text, size_t from = 0) {
  for (const TPagePart& part : page.parts) {
    if (part.source != TPageSource::Template || part.end <= from) continue;
    const size_t begin = std::max(part.begin, from);
    const size_t at = std::string_view(page.text).substr(begin, part.end - begin).find(text);
    if (at != std::string_view::npos) return begin + at;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<std::string> PopUpScriptFault(const TBuiltPage& page, const THtmlTree& tree) {
  const std::string_view text = page.text;
  // The pop-up's two script elements are the ones JSCODE writes; each ends at its own end tag,
  // since an escaped dialog text holds no "</script".
  const std::string& firstText = Pieces(TTextEncoding::Windows1252).script[0];
  const std::string& secondText = Pieces(TTextEncoding::Windows1252).script[1];
  const size_t secondAt = StartTagFrom(secondText, EndTagFrom(secondText, "script", 0));
  const std::string startTags[] = {
      firstText.substr(0, firstText.find('>') + 1),
      secondText.substr(secondAt, secondText.find('>', secondAt) + 1 - secondAt)};
  size_t start = InTemplate(page, startTags[0]);
  for (const char* which : {"first", "second"}) {
    const std::string where = std::string("the pop-up's ") + which + " script element";
    if (start == std::string_view::npos) return where + " is not in the page";
    const size_t end = EndTagFrom(text, "script", start);
    const THtmlNode* element = nullptr;
    for (const THtmlNode& node : tree.nodes) {
      if (node.kind == THtmlNode::Kind::Element && node.begin == start) element = &node;
    }
    if (element == nullptr || element->tag != "script") {
      return where + " is no script element: \"" + Shown(text.substr(start)) + "\"";
    }
    // An SVG or MathML script reads its text as markup, the "<!--" that the script starts with
    // a comment.
    if (element->foreign) return where + " stands in an <svg> or <math> element";
    if (element->endTagBegin != end) return where + " does not end at its own end tag";
    // In the head or the body, and not in a <template>, whose content is never run.
    bool inHeadOrBody = false;
    for (const THtmlNode* parent = &tree.Parent(*element); parent->kind == THtmlNode::Kind::Element;
         parent = &tree.Parent(*parent)) {
      if (parent->tag == "template") return where + " stands in a <template> element";
      inHeadOrBody = inHeadOrBody || parent->tag == "head" || parent->tag == "body";
    }
    if (!inHeadOrBody) return where + " stands neither in the head nor in the body";
    // The parser here reads a <noscript> as a browser without scripts does; a visitor's browser
    // takes everything up to "</noscript" as its text, the script with it.
    for (const THtmlNode& node : tree.nodes) {
      if (node.kind == THtmlNode::Kind::Element && node.tag == "noscript" && node.begin &&
          *node.begin < start && node.startTagEnd &&
          EndTagFrom(text.substr(0, start), "noscript", *node.startTagEnd) ==
              std::string_view::npos) {
        return where + " is the text of the <noscript> at byte " + std::to_string(*node.begin) +
               " for a browser that runs scripts";
      }
    }
    start = InTemplate(page, startTags[1], end);
  }
  return std::nullopt;
}

std::optional<std::string> CharsetFault(const TPageInputs& inputs, const TBuiltPage& page) {
  const std::string_view encoding =
      inputs.Encoding == TTextEncoding::Utf8 ? "UTF-8" : "windows-1252";
  const std::optional<TCharsetLabel> label = PrescanCharset(page.text);
  if (!label) return "the browser's prescan finds no charset label in the page";
  const bool program = SourceAt(page, label->at) == TPageSource::Template;
  if (!program || label->encoding != encoding) {
    return "the first charset label the browser's prescan finds, \"" +
           Shown(page.text.substr(label->at, label->size)) + "\" at byte " +
           std::to_string(label->at) + (program ? " in the program's text" : " in an input") +
           ", names " + std::string(label->encoding) + " in a " + std::string(encoding) + " page";
  }
  return std::nullopt;
}

std::optional<std::string> VerdictFault(const TPageInputs& inputs, const TBuiltPage& page,
                                        const THtmlTree& tree,
                                        const std::optional<TPageWarning>& warning) {
  if (!warning) {
    std::optional<std::string> fault = PopUpScriptFault(page, tree);
    if (!fault) fault = CharsetFault(inputs, page);
    if (fault) return "the page check finds nothing, but " + *fault;
    return std::nullopt;
  }
  if (inputs.SalesPageHead.empty() || warning->source == TPageSource::SalesPageHead) {
    return std::nullopt;
  }
  TPageInputs unframed = inputs;
  unframed.SalesPageHead.clear();
  if (CheckPage(BuildPageWithParts(unframed, LoadTemplate))) return std::nullopt;
  return "the page is sound without its frame, and the page check finds " + Described(*warning) +
         ", which does not name the sales page head";
}

std::string Described(const TPageWarning& warning) {
  return "finding " + std::to_string(int(warning.finding)) + " from source " +
         std::to_string(int(warning.source)) + " (\"" + warning.detail + "\"), breaking feature " +
         std::to_string(int(warning.breaks));
}

bool FromTheNewPagesScripts(const TPageWarning& warning) {
  return warning.finding == TPageFinding::ScriptUsesPopUp &&
         warning.source == TPageSource::NewHTMLBody;
}

namespace {

// Line ends as the boxes give them: CR LF between lines, whatever the text had.
std::string AsBoxesHoldIt(std::string_view text) {
  std::string held;
  held.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      held += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      held += text[i];
    }
  }
  return held;
}

}  // namespace

// The inputs as the boxes hold them, in UTF-8, as a browser decodes the page made of them.
TPageInputs AsOpened(TPageInputs inputs) {
  for (std::string* text : {&inputs.DialogText, &inputs.SalesPageTitle, &inputs.SalesPageHead,
                            &inputs.SalesPageMemo, &inputs.NewHTMLTitle, &inputs.NewHTMLBody}) {
    *text = AsBoxesHoldIt(*text);
  }
  return InUtf8(std::move(inputs));
}

namespace {

std::string LeftUnread(const TMadePage& made) {
  return "opening the page leaves part " + std::to_string(int(made.unread.front())) + " unread";
}

}  // namespace

std::optional<std::string> MadePageFault(TPageInputs inputs) {
  inputs = AsOpened(std::move(inputs));
  const std::string page = BuildPage(inputs);
  const std::optional<TMadePage> made = ReadMadePage(page);
  if (!made) return "the page is not taken for one the program made";
  if (!made->unread.empty()) return LeftUnread(*made);
  if (BuildPage(made->inputs) != page) return "the inputs read back make another page";
  return std::nullopt;
}

std::optional<std::string> EarlierBoxPageFault(TPageInputs inputs) {
  inputs = AsOpened(std::move(inputs));
  inputs.InPageMessage = true;
  TPageInputs then = inputs;
  if (then.InPage.Caption.empty()) then.InPage.Caption = "OK";
  const std::string page = BuildPage(then, [](std::string_view name) {
    return LoadTemplate(name == "INPAGE_MESSAGE" ? "INPAGE_MESSAGE_EARLIER_2" : name);
  });
  const std::optional<TMadePage> made = ReadMadePage(page);
  if (!made) return "the page is not taken for one the program made";
  if (!made->unread.empty()) return LeftUnread(*made);
  if (inputs.InPage.Caption == "OK") inputs.InPage.Caption.clear();
  if (BuildPage(made->inputs) != BuildPage(inputs)) {
    return "the inputs read back make another page than theirs";
  }
  return std::nullopt;
}

}  // namespace valedix::test
