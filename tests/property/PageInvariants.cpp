#include "tests/property/PageInvariants.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include "core/Templates.h"

namespace valedix::test {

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
  if (encoding == TTextEncoding::Utf8 && text.find(label) != std::string::npos) {
    text.replace(text.find(label), label.size(), "charset=UTF-8");
  }
  std::vector<std::string> pieces;
  size_t from = 0;
  for (std::string_view token : tokens) {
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

const TemplatePieces& Pieces(TTextEncoding encoding) {
  static const TemplatePieces windows1252(TTextEncoding::Windows1252);
  static const TemplatePieces utf8(TTextEncoding::Utf8);
  return encoding == TTextEncoding::Utf8 ? utf8 : windows1252;
}

std::string Shown(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes.substr(0, 60)) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && b != '\\') {
      shown += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      shown += hex;
    }
  }
  return bytes.size() > 60 ? shown + "..." : shown;
}

bool ContainsNoCase(std::string_view text, std::string_view lowerPattern) {
  return std::search(text.begin(), text.end(), lowerPattern.begin(), lowerPattern.end(),
                     [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                     }) != text.end();
}

// Reads the page from the front, piece by piece: the template's own texts and the inputs in
// turn. After the first mismatch it stops, since nothing after it can be lined up any more.
// The template texts hold no "$" outside their tokens, so a page that reads through holds
// template tokens only inside the inputs.
class PageReader {
 public:
  PageReader(std::string_view page, std::vector<std::string>& violations)
      : m_page(page), m_violations(violations) {}

  void Literal(std::string_view expected, const char* where) {
    if (m_lost) return;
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
    for (size_t i = 0; i < text.size(); ++i) {
      read += text[i];
      if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
    }
    if (!m_lost && read != typed) Lose(std::string(field) + " does not read back as typed");
    m_at = end;
  }

  void End() {
    if (!m_lost && m_at != m_page.size()) Lose("the page goes on after its last template text");
  }

  bool Lost() const { return m_lost; }

 private:
  void Lose(const std::string& what) {
    m_violations.push_back(what + " at byte " + std::to_string(m_at) + ", which reads \"" +
                           Shown(m_page.substr(m_at)) + "\"");
    m_lost = true;
  }

  std::string_view m_page;
  std::vector<std::string>& m_violations;
  size_t m_at = 0;
  bool m_lost = false;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `count` hex digits at `at`; -1 if they are not all there.
long HexDigits(std::string_view text, size_t at, size_t count) {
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

std::string TypedAsShown(std::string_view typed) {
  std::string shown;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
    shown += typed[i];
  }
  return shown;
}

std::optional<std::string> DecodeScriptString(std::string_view body) {
  std::string decoded;
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '"' || c == '\r' || c == '\n') return std::nullopt;
    if (c != '\\') {
      decoded += c;
      continue;
    }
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
        if (i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '9') return std::nullopt;
        decoded += '\0';
        break;
      case 'x':
        if ((value = HexDigits(body, i + 1, 2)) < 0) return std::nullopt;
        decoded += static_cast<char>(value);
        i += 2;
        break;
      case 'u':
        if ((value = HexDigits(body, i + 1, 4)) < 0 || value > 0xFF) return std::nullopt;
        decoded += static_cast<char>(value);
        i += 4;
        break;
      case '\r':  // a line continuation adds nothing
        if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        break;
      case '\n': break;
      default:
        if (body[i] >= '1' && body[i] <= '9') return std::nullopt;  // legacy octal
        decoded += body[i];
    }
  }
  return decoded;
}

namespace {

// The in-page box's options as the script reads them: an object that nothing in it can end
// early, nor the script element, with the caption and the link as typed (OK for no caption, and
// only an http(s) link).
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
  if (caption != TypedAsShown(options.Caption.empty() ? "OK" : options.Caption)) {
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

std::vector<std::string> PageViolations(const TPageInputs& inputs, std::string_view page) {
  const TemplatePieces& t = Pieces(inputs.Encoding);
  std::vector<std::string> violations;
  PageReader reader(page, violations);

  size_t inPageSize =
      inputs.InPageMessage ? t.inPage[0].size() + t.inPage[1].size() + t.inPage[2].size() : 0;
  const size_t dialogCopies = inputs.InPageMessage ? 2 : 1;

  reader.Literal(t.result[0], "before the title");
  reader.Input(inputs.SalesPageTitle, "SalesPageTitle");
  reader.Literal(t.result[1], "between title and script");
  reader.Literal(t.script[0], "before the dialog text");
  // An escaped dialog text holds no bare double quote, which the text after it starts with.
  const std::string_view dialog = reader.InputUntil(t.script[1], "DialogText");
  reader.Literal(t.script[1], "after the dialog text");
  reader.Literal(t.result[2], "between script and body");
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
  reader.Literal(t.result[3], "at the end");
  reader.End();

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
                      inputs.SalesPageMemo.size() + inPageSize;
    for (const auto* pieces : {&t.result, &t.script, &t.divisions}) {
      for (const std::string& piece : *pieces) expected += piece.size();
    }
    if (inputs.NewHTML) {
      expected += t.newPage[0].size() + t.newPage[1].size() + t.newPage[2].size() +
                  inputs.NewHTMLTitle.size() + inputs.NewHTMLBody.size();
    }
    if (page.size() != expected) {
      violations.push_back("the page has " + std::to_string(page.size()) + " bytes, not " +
                           std::to_string(expected));
    }
  }
  return violations;
}

std::optional<std::string> NewPageMarkup(const TBuiltPage& page, const THtmlTree& tree) {
  const auto sourceAt = [&page](size_t offset) {
    for (const TPagePart& part : page.parts) {
      if (offset >= part.begin && offset < part.end) return part.source;
    }
    return TPageSource::Template;
  };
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

}  // namespace valedix::test
