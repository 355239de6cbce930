#include "core/PageCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/PageEncoding.h"

namespace valedix {
namespace {

using Kind = THtmlNode::Kind;

using Finding = TPageFinding;
using Feature = TPageFeature;

TPageWarning Found(Finding finding, TPageSource source, std::string detail = {},
                   Feature breaks = Feature::ExitPopUp) {
  return {finding, source, std::move(detail), breaks};
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Whether a Content-Security-Policy forbids inline elements of one kind: the first of
// `directives` that the policy has decides, and it allows them only with 'unsafe-inline', which
// a nonce, a hash or 'strict-dynamic' beside it turns off. Without any of them, all is allowed.
bool ForbidsInline(std::string_view policy, std::initializer_list<std::string_view> directives) {
  std::vector<std::vector<std::string>> parsed;
  for (size_t start = 0; start <= policy.size();) {
    size_t end = policy.find(';', start);
    if (end == std::string_view::npos) end = policy.size();
    std::vector<std::string> words;
    const std::string_view directive = policy.substr(start, end - start);
    for (size_t i = 0; i < directive.size();) {
      while (i < directive.size() && std::isspace(static_cast<unsigned char>(directive[i]))) ++i;
      size_t k = i;
      while (k < directive.size() && !std::isspace(static_cast<unsigned char>(directive[k]))) ++k;
      if (k > i) words.push_back(Lower(directive.substr(i, k - i)));
      i = k;
    }
    if (!words.empty()) parsed.push_back(std::move(words));
    start = end + 1;
  }
  for (std::string_view name : directives) {
    for (const std::vector<std::string>& words : parsed) {
      if (words.front() != name) continue;
      bool unsafeInline = false, overridden = false;
      for (size_t i = 1; i < words.size(); ++i) {
        unsafeInline = unsafeInline || words[i] == "'unsafe-inline'";
        overridden = overridden || words[i].starts_with("'nonce-") ||
                     words[i].starts_with("'sha256-") || words[i].starts_with("'sha384-") ||
                     words[i].starts_with("'sha512-") || words[i] == "'strict-dynamic'";
      }
      return !unsafeInline || overridden;
    }
  }
  return false;
}

// Elements that the parser opens again after they were closed too early, and that show their
// content as they found it: one left open around the pop-up's division does no harm.
bool IsFormatting(std::string_view tag) {
  static constexpr std::array<std::string_view, 14> kFormatting{
      "a",    "b", "big",   "code",   "em",     "font", "i",
      "nobr", "s", "small", "strike", "strong", "tt",   "u"};
  for (std::string_view formatting : kFormatting) {
    if (tag == formatting) return true;
  }
  return false;
}

class TChecker {
 public:
  TChecker(const TBuiltPage& page, const THtmlTree& tree, const TParseLimits& limits)
      : m_page(page), m_tree(tree), m_limits(limits) {}

  std::optional<TPageWarning> Check() {
    const size_t script = FindInTemplate("<script type='text/javascript'>", 0);
    const size_t handlerScript = FindInTemplate("<SCRIPT LANGUAGE", script);
    const size_t mainBody = FindInTemplate("<div id=\"MainBody\">", handlerScript);
    const size_t exitDive = FindInTemplate("<div id='ExitDive'", mainBody);
    // A new page stands in ExitDive as the text of two script elements that no browser runs.
    const size_t newTitle = FindInTemplate("<script type=\"text/x-exit-dive-title\">", exitDive);
    const size_t newBody = FindInTemplate("<script type=\"text/x-exit-dive-body\">", newTitle);
    const size_t exitDiveEnd =
        FindInTemplate("</div>", newBody != std::string::npos ? newBody : exitDive);
    if (exitDive == std::string::npos) {
      for (const TPagePart& part : m_page.parts) {
        if (part.source == TPageSource::Edited) {
          return Found(Finding::PopUpCodeChanged, TPageSource::Edited);
        }
      }
      return Found(Finding::PopUpMissing, TPageSource::Template);
    }

    for (const size_t at : {script, handlerScript}) {
      const THtmlNode* element = ElementAt(at);
      // Inside a <noscript> a browser that runs scripts reads them as text.
      if (element == nullptr || element->tag != "script" || element->foreign ||
          !element->endTagBegin || *element->endTagBegin != FindInTemplate("</", at) ||
          NoscriptHolding(at) != nullptr) {
        return Culprit(at, element);
      }
    }
    for (const auto& [at, id] :
         {std::pair{mainBody, "MainBody"}, std::pair{exitDive, "ExitDive"}}) {
      const THtmlNode* element = ElementAt(at);
      if (element == nullptr || element->tag != "div") return Culprit(at, element);
      for (const THtmlNode& node : m_tree.nodes) {
        const THtmlAttribute* attribute = node.Attribute("id");
        if (&node != element && attribute != nullptr && attribute->value == id) {
          return Found(Finding::OwnId, SourceAt(attribute->begin), id);
        }
      }
      if (!StandsInBody(*element) || NoscriptHolding(at) != nullptr) return Culprit(at, element);
    }
    const THtmlNode* dive = ElementAt(exitDive);
    const THtmlNode* newPage = nullptr;
    for (const size_t at : {newTitle, newBody}) {
      if (at == std::string::npos) continue;
      const THtmlNode* element = ElementAt(at);
      if (element != nullptr && element->endTagBegin &&
          SourceAt(*element->endTagBegin) != TPageSource::Template) {
        return Found(Finding::NewPageTextEnded, SourceAt(*element->endTagBegin));
      }
      if (element == nullptr || element->tag != "script" || element->foreign ||
          &m_tree.Parent(*element) != dive || !element->endTagBegin ||
          *element->endTagBegin != FindInTemplate("</script>", at)) {
        return Culprit(at, element);
      }
      newPage = element;
    }
    // ExitDive holds nothing but the new page's text until the page is shown.
    for (const size_t child : dive->children) {
      const THtmlNode& node = m_tree.nodes[child];
      if (node.kind == Kind::Element && node.begin &&
          SourceAt(*node.begin) != TPageSource::Template) {
        return Found(Finding::ElementInExitDive, SourceAt(*node.begin));
      }
    }
    if (dive->endTagBegin != exitDiveEnd) {
      if (dive->endTagBegin && SourceAt(*dive->endTagBegin) != TPageSource::Template) {
        return Found(Finding::StrayDivEnd, SourceAt(*dive->endTagBegin));
      }
      if (exitDiveEnd != std::string::npos) return Culprit(exitDiveEnd, nullptr);
    }
    if (auto warning = LabelHidden()) return warning;
    if (const THtmlNode* body = m_tree.FirstElement("body")) {
      if (const THtmlAttribute* handler = body->Attribute("onbeforeunload")) {
        return Found(Finding::OwnOnBeforeUnload, SourceAt(handler->begin));
      }
    }
    if (auto warning = CheckPolicy()) return warning;
    // The in-page box's script comes last, after ExitDive: it must reach the page whole too.
    const size_t inPageBox = FindInTemplate("<script type=\"text/javascript\">", exitDiveEnd);
    if (inPageBox != std::string::npos) {
      const THtmlNode* element = ElementAt(inPageBox);
      if (element == nullptr || element->tag != "script" || !element->endTagBegin ||
          *element->endTagBegin != FindInTemplate("</script>", inPageBox)) {
        return Culprit(inPageBox, element, Feature::InPageBox);
      }
    }
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.kind != Kind::Element || node.tag != "script" || !node.begin ||
          SourceAt(*node.begin) == TPageSource::Template) {
        continue;
      }
      if (auto warning = ScriptUsingThePopUp(m_tree, node, SourceAt(*node.begin))) return warning;
    }
    // The new page's scripts run once it is shown, and may still undo what ExitPop did.
    if (newPage != nullptr) {
      const THtmlTree shown = ParseHtml(UnescapeScriptBlock(m_tree.TextOf(*newPage)), m_limits);
      for (const THtmlNode& node : shown.nodes) {
        if (node.kind != Kind::Element || node.tag != "script") continue;
        if (auto warning = ScriptUsingThePopUp(shown, node, SourceAt(*newPage->startTagEnd))) {
          return warning;
        }
      }
    }
    return std::nullopt;
  }

 private:
  // In the sales page's own frame, the program's charset label must still be the one that
  // browsers find before they parse: else they may read the page in another encoding.
  std::optional<TPageWarning> LabelHidden() const {
    const bool framed =
        std::any_of(m_page.parts.begin(), m_page.parts.end(),
                    [](const TPagePart& p) { return p.source == TPageSource::SalesPageHead; });
    if (!framed) return std::nullopt;
    static constexpr std::string_view kLabel = "<meta content=\"text/html; charset=";
    const size_t label = FindInTemplate(kLabel, 0);
    const std::optional<TCharsetLabel> found = PrescanCharset(m_page.text);
    if (label != std::string::npos && found && found->at == label + kLabel.size()) {
      return std::nullopt;
    }
    return Found(Finding::CharsetLabelHidden, TPageSource::SalesPageHead, {}, Feature::Characters);
  }

  // A policy that the page's head declares applies to everything after it: inline scripts
  // forbidden, the pop-up's own do not run; inline styles forbidden, the in-page box has none.
  std::optional<TPageWarning> CheckPolicy() const {
    const bool inPageBox = FindInTemplate("valedix-message", 0) != std::string::npos;
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.kind != Kind::Element || node.tag != "meta" || !node.begin ||
          m_tree.Parent(node).tag != "head") {
        continue;
      }
      const THtmlAttribute* equiv = node.Attribute("http-equiv");
      const THtmlAttribute* content = node.Attribute("content");
      if (equiv == nullptr || content == nullptr ||
          Lower(equiv->value) != "content-security-policy") {
        continue;
      }
      const TPageSource source = SourceAt(*node.begin);
      if (ForbidsInline(content->value, {"script-src-elem", "script-src", "default-src"})) {
        return Found(Finding::PolicyForbidsScripts, source);
      }
      if (inPageBox &&
          ForbidsInline(content->value, {"style-src-elem", "style-src", "default-src"})) {
        return Found(Finding::PolicyForbidsStyles, source, {}, Feature::InPageBox);
      }
    }
    return std::nullopt;
  }

  static std::optional<TPageWarning> ScriptUsingThePopUp(const THtmlTree& tree,
                                                         const THtmlNode& script,
                                                         TPageSource source) {
    const std::string text = tree.TextOf(script);
    for (std::string_view name : {"PreventExitPop", "ExitPop", "onbeforeunload"}) {
      if (text.find(name) != std::string::npos) {
        return Found(Finding::ScriptUsesPopUp, source, std::string(name));
      }
    }
    return std::nullopt;
  }

  // The template's own text is looked for in the template's parts alone: nothing typed is ever
  // taken for it.
  size_t FindInTemplate(std::string_view text, size_t from) const {
    if (from == std::string::npos) return from;
    for (const TPagePart& part : m_page.parts) {
      if (part.source != TPageSource::Template || part.end <= from) continue;
      const size_t begin = std::max(part.begin, from);
      const std::string_view inPart = std::string_view(m_page.text).substr(begin, part.end - begin);
      const size_t at = inPart.find(text);
      if (at != std::string_view::npos) return begin + at;
    }
    return std::string::npos;
  }

  TPageSource SourceAt(size_t offset) const {
    for (const TPagePart& part : m_page.parts) {
      if (offset >= part.begin && offset < part.end) return part.source;
    }
    return TPageSource::Template;
  }

  const THtmlNode* ElementAt(size_t offset) const {
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.kind == Kind::Element && node.begin == offset) return &node;
    }
    return nullptr;
  }

  // The page's divisions must stand in the body itself, or inside formatting elements that the
  // parser reopened around them; anywhere else they are hidden with what holds them or never
  // reach the visitor's document.
  bool StandsInBody(const THtmlNode& element) const {
    for (const THtmlNode* node = &m_tree.Parent(element); node->kind == Kind::Element;
         node = &m_tree.Parent(*node)) {
      if (node->tag == "body" || node->tag == "html") continue;
      if (!IsFormatting(node->tag)) return false;
    }
    return true;
  }

  // Says what took the template's text at `at` (the element `landmark`, if the tree has it) from
  // where it belongs, of what a box typed: the innermost element or comment that reads the place
  // as text, else a start tag that runs on over it, else what holds the landmark (HeldIn), else
  // of the elements about the place the one OfTheInnermostBox takes, or else the first box that
  // leaves an element open.
  TPageWarning Culprit(size_t at, const THtmlNode* landmark,
                       Feature breaks = Feature::ExitPopUp) const {
    // The title's text is read as text only in an HTML <title>. Where a box before it takes the
    // title's start tag in, or leaves open what the parser ignores it in (a <frameset>, a
    // <select>) or reads it as SVG or MathML in, the title's text is markup: what that markup
    // breaks, the box before the title broke.
    const size_t title = FindInTemplate("<title>", 0);
    if (title < at) {
      const THtmlNode* element = ElementAt(title);
      if (element == nullptr || element->foreign) {
        at = title;
        landmark = element;
      }
    }
    const THtmlNode* runningOn = nullptr;
    std::vector<const THtmlNode*> around;  // the elements about the place, outer first
    const THtmlNode* reader = NoscriptHolding(at);
    for (const THtmlNode& node : m_tree.nodes) {
      if (&node == landmark || !node.begin || *node.begin >= at || node.sourceEnd <= at) continue;
      if (node.kind == Kind::Text || InItsPlace(node, at)) continue;
      const TPagePart* part = PartAt(*node.begin);
      if (part == nullptr || part->source == TPageSource::Template) continue;
      if (node.kind == Kind::Comment || IsTextReader(node.tag)) reader = &node;
      if (node.startTagEnd && *node.startTagEnd > at) {
        runningOn = &node;
      } else if (node.kind == Kind::Element && !IsFormatting(node.tag)) {
        around.push_back(&node);
      }
    }
    // What reads the place as text, else a start tag that runs on over it, else what holds it.
    const THtmlNode* holder = reader != nullptr ? reader : runningOn;
    if (holder == nullptr) holder = HeldIn(landmark);
    std::reverse(around.begin(), around.end());
    if (holder == nullptr) holder = OfTheInnermostBox(around);
    if (holder == nullptr) holder = FirstLeftOpen(at);
    if (holder == nullptr) {
      if (auto unfinished = TagRunningToTheEnd(at)) return *unfinished;
      // Nothing in the tree shows what took the place: the box written last before it did.
      for (auto part = m_page.parts.rbegin(); part != m_page.parts.rend(); ++part) {
        if (part->source != TPageSource::Template && part->begin < at) {
          return Found(Finding::MarkupUnfinished, part->source);
        }
      }
      return Found(Finding::StructureLost, TPageSource::Template);
    }
    const TPageSource source = SourceAt(*holder->begin);
    if (holder->kind == Kind::Comment) return Found(Finding::CommentLeftOpen, source, {}, breaks);
    // A start tag that runs on over the place, its ">" or a quote missing.
    if (holder->startTagEnd && *holder->startTagEnd > at) {
      return Found(Finding::TagUnfinished, source, std::string(holder->tag), breaks);
    }
    return Found(Finding::ElementLeftOpen, source, std::string(holder->tag), breaks);
  }

  // A start tag that a box leaves unfinished and that nothing after it ends (no ">", or a quote
  // that never closes) runs to the end of the page, and the parser drops it with all it took in:
  // no node stands for it, and none begins after it.
  std::optional<TPageWarning> TagRunningToTheEnd(size_t at) const {
    size_t lastBegin = 0;
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.begin) lastBegin = std::max(lastBegin, *node.begin);
    }
    const std::string_view text = m_page.text;
    for (const TPagePart& part : m_page.parts) {
      if (part.source == TPageSource::Template || part.begin >= at || part.end <= lastBegin) {
        continue;
      }
      for (size_t i = std::max(part.begin, lastBegin + 1); i + 1 < part.end; ++i) {
        if (text[i] != '<' || !std::isalpha(static_cast<unsigned char>(text[i + 1]))) continue;
        std::string tag;
        for (size_t k = i + 1; k < text.size() && std::isalnum(static_cast<unsigned char>(text[k]));
             ++k) {
          tag += static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
        }
        return Found(Finding::TagUnfinished, part.source, std::move(tag));
      }
    }
    return std::nullopt;
  }

  // What holds the template's element where it must not be: of the elements about it that boxes
  // wrote, other than formatting ones (reopened about it, they do no harm) and a <body> or
  // <html>, the one OfTheInnermostBox takes.
  const THtmlNode* HeldIn(const THtmlNode* element) const {
    if (element == nullptr) return nullptr;
    std::vector<const THtmlNode*> around;  // inner first
    for (const THtmlNode* node = &m_tree.Parent(*element); node->kind == Kind::Element;
         node = &m_tree.Parent(*node)) {
      if (!node->begin || IsFormatting(node->tag) || InItsPlace(*node, *element->begin)) continue;
      const TPagePart* part = PartAt(*node->begin);
      if (part != nullptr && part->source != TPageSource::Template) around.push_back(node);
    }
    return OfTheInnermostBox(around);
  }

  // Of the elements that boxes wrote about a place, inner first: those of the innermost box, and
  // of them the outermost, which the user closes. A <table> a box leaves open, say, holds the
  // pop-up's divisions only through a <template> that a later box opens in it.
  const THtmlNode* OfTheInnermostBox(const std::vector<const THtmlNode*>& innerFirst) const {
    const THtmlNode* held = nullptr;
    for (const THtmlNode* node : innerFirst) {
      if (held != nullptr && PartAt(*node->begin) != PartAt(*held->begin)) break;
      held = node;
    }
    return held;
  }

  // A <body> or <html> that a box writes holds the pop-up where it belongs, unless its start tag
  // runs on over the place.
  static bool InItsPlace(const THtmlNode& node, size_t at) {
    return node.kind == Kind::Element && !node.foreign &&
           (node.tag == "body" || node.tag == "html") && node.startTagEnd &&
           *node.startTagEnd <= at;
  }

  // Elements whose content the tokenizer reads as text up to their own end tag.
  static bool IsTextReader(std::string_view tag) {
    static constexpr std::array<std::string_view, 9> kReaders{"script",  "style",    "textarea",
                                                              "title",   "xmp",      "iframe",
                                                              "noembed", "noframes", "plaintext"};
    for (std::string_view reader : kReaders) {
      if (tag == reader) return true;
    }
    return false;
  }

  // A visitor's browser runs scripts, and so reads a <noscript> element's content as text up to
  // "</noscript"; the parser here reads it as markup the way a browser without scripts does. So
  // a typed <noscript> whose end tag does not come before `at` holds that place too.
  const THtmlNode* NoscriptHolding(size_t at) const {
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.kind != Kind::Element || node.tag != "noscript" || !node.begin ||
          *node.begin >= at || SourceAt(*node.begin) == TPageSource::Template) {
        continue;
      }
      if (!EndTagBetween("</noscript", *node.startTagEnd, at)) return &node;
    }
    return nullptr;
  }

  // Whether a "</noscript" end tag stands whole in [from, to). Where they stand is found once,
  // so that a page of many <noscript> elements is not read again for each.
  bool EndTagBetween(std::string_view endTag, size_t from, size_t to) const {
    if (!m_endTags) {
      m_endTags.emplace();
      const std::string_view text = m_page.text;
      for (size_t i = text.find("</"); i != std::string_view::npos; i = text.find("</", i + 1)) {
        if (text.size() - i < endTag.size() + 1) break;
        bool same = true;
        for (size_t k = 2; k < endTag.size() && same; ++k) {
          same = (text[i + k] | 0x20) == endTag[k];
        }
        const char after = text[i + endTag.size()];
        if (same && (after == '>' || after == '/' || after == ' ' || after == '\t' ||
                     after == '\n' || after == '\r' || after == '\f')) {
          m_endTags->push_back(i);
        }
      }
    }
    const auto first = std::lower_bound(m_endTags->begin(), m_endTags->end(), from);
    return first != m_endTags->end() && *first + endTag.size() + 1 <= to;
  }

  // The first element before `at`, other than a formatting one, that a box opens and does not
  // close before the box's text ends.
  const THtmlNode* FirstLeftOpen(size_t at) const {
    for (const THtmlNode& node : m_tree.nodes) {
      if (node.kind != Kind::Element || !node.begin || *node.begin >= at ||
          IsFormatting(node.tag) || InItsPlace(node, at)) {
        continue;
      }
      const TPagePart* part = PartAt(*node.begin);
      if (part == nullptr || part->source == TPageSource::Template) continue;
      const bool open =
          node.endTagBegin ? *node.endTagBegin >= part->end : node.sourceEnd > part->end;
      if (open) return &node;
    }
    return nullptr;
  }

  const TPagePart* PartAt(size_t offset) const {
    for (const TPagePart& part : m_page.parts) {
      if (offset >= part.begin && offset < part.end) return &part;
    }
    return nullptr;
  }

  const TBuiltPage& m_page;
  const THtmlTree& m_tree;
  const TParseLimits& m_limits;
  mutable std::optional<std::vector<size_t>> m_endTags;  // where each "</noscript" stands
};

TPageWarning TooComplexToCheck(const TTooComplex& tooComplex) {
  TPageWarning warning = Found(Finding::TooComplex, TPageSource::Template);
  warning.limit = tooComplex.Reached();
  return warning;
}

}  // namespace

TBuiltPage EditedPage(const TBuiltPage& built, TTextEncoding builtEncoding, std::string edited) {
  TBuiltPage base;
  if (builtEncoding == TTextEncoding::Utf8) {
    base = built;
  } else {
    for (const TPagePart& part : built.parts) {
      const size_t begin = base.text.size();
      base.text +=
          Windows1252ToUtf8(std::string_view(built.text).substr(part.begin, part.end - part.begin));
      base.parts.push_back({begin, base.text.size(), part.source});
    }
  }
  const std::string& before = base.text;
  const size_t most = std::min(before.size(), edited.size());
  size_t head = 0;
  while (head < most && before[head] == edited[head]) ++head;
  size_t tail = 0;
  while (tail < most - head &&
         before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail]) {
    ++tail;
  }
  TBuiltPage page;
  for (const TPagePart& part : base.parts) {
    if (part.begin < head)
      page.parts.push_back({part.begin, std::min(part.end, head), part.source});
  }
  if (head + tail < edited.size()) {
    page.parts.push_back({head, edited.size() - tail, TPageSource::Edited});
  }
  const size_t keptFrom = before.size() - tail;  // in the built page
  for (const TPagePart& part : base.parts) {
    if (part.end <= keptFrom) continue;
    const size_t begin = std::max(part.begin, keptFrom);
    page.parts.push_back({begin - keptFrom + edited.size() - tail,
                          part.end - keptFrom + edited.size() - tail, part.source});
  }
  page.text = std::move(edited);
  return page;
}

std::optional<TPageWarning> CheckPage(const TBuiltPage& page) {
  return CheckPage(page, TParseLimits());
}

std::optional<TPageWarning> CheckPage(const TBuiltPage& page, const TParseLimits& limits) {
  try {
    return TChecker(page, ParseHtml(page.text, limits), limits).Check();
  } catch (const TTooComplex& tooComplex) {
    return TooComplexToCheck(tooComplex);
  }
}

std::optional<TPageWarning> CheckPage(const TBuiltPage& page, const THtmlTree& tree) {
  // The tree was parsed without limits, and so is the new page in it.
  const TParseLimits limits = TParseLimits::None();
  try {
    return TChecker(page, tree, limits).Check();
  } catch (const TTooComplex& tooComplex) {
    return TooComplexToCheck(tooComplex);
  }
}

}  // namespace valedix
