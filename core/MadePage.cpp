#include "core/MadePage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "core/HtmlTree.h"
#include "core/PageParts.h"
#include "core/Templates.h"

namespace valedix {
namespace {

// --- Reading a page against the templates it was filled from -------------------------------------

// The texts that the boxes filled in, each a slot of the pattern that reads them back.
enum TSlot : size_t {
  kMessage,
  kTitle,
  kCharset,
  kHeadStart,  // the frame before the label
  kHeadRest,   // the frame's head after the title
  kHeadEnd,    // the frame after the pop-up's script
  kBody,
  kNewTitle,
  kNewBody,
  kBoxMessage,  // the in-page box's copy of the message
  kBoxOptions,  // the in-page box's options, as the script reads them
  kBehind,      // the earlier form: the whole page behind the pop-up
  kSlotCount
};

using TSlots = std::array<std::optional<std::string_view>, kSlotCount>;

// A template as a sequence of fixed texts and slots. A slot's text runs to the next place where
// what follows it stands and the rest still reads; the first such reading of the page is taken.
class TPattern {
 public:
  TPattern& Text(std::string_view text) {
    if (text.empty()) return *this;
    if (!m_items.empty() && m_items.back().slot == kSlotCount) {
      m_items.back().text += text;
    } else {
      m_items.push_back({std::string(text), kSlotCount});
    }
    return *this;
  }
  TPattern& Slot(TSlot slot) {
    m_items.push_back({std::string(), slot});
    return *this;
  }

  struct TFill {
    std::string_view token;
    std::function<void(TPattern&)> value;
  };
  // The template's text with the first occurrence of each token read by its fill, as
  // page assembly fills it; "charset=ISO-8859-1" reads the label as kCharset.
  TPattern& Template(std::string_view tmpl, const std::vector<TFill>& fills) {
    static constexpr std::string_view kLabel = "charset=ISO-8859-1";
    struct THit {
      size_t at, size;
      const TFill* fill;
    };
    std::vector<THit> hits;
    for (const TFill& fill : fills) {
      if (const size_t at = tmpl.find(fill.token); at != std::string_view::npos) {
        hits.push_back({at, fill.token.size(), &fill});
      }
    }
    if (const size_t at = tmpl.find(kLabel); at != std::string_view::npos) {
      hits.push_back({at + 8, kLabel.size() - 8, nullptr});
    }
    std::sort(hits.begin(), hits.end(), [](const THit& a, const THit& b) { return a.at < b.at; });
    size_t from = 0;
    for (const THit& hit : hits) {
      Text(tmpl.substr(from, hit.at - from));
      if (hit.fill) {
        hit.fill->value(*this);
      } else {
        Slot(kCharset);
      }
      from = hit.at + hit.size;
    }
    return Text(tmpl.substr(from));
  }

  // Reads the page, offering each whole reading to `take` until it takes one; false when none
  // is taken, or when reading would take more tries than a page the program made ever needs (a
  // page made to look like one many times over). What a try and a reading offered cost grows
  // with the page, so a small page may take more of them: a title of many lines that each end
  // in "</title>" is read at the last of them.
  bool Read(std::string_view page, const std::function<bool(const TSlots&)>& take) const {
    TSlots slots;
    const size_t size = std::max<size_t>(page.size(), 1);
    m_mostTries = std::max<size_t>(kMostTries, kTriedBytes / size);
    m_mostReadings = std::max<size_t>(kMostReadings, kReadBytes / size);
    m_tries = m_readings = 0;
    m_take = &take;
    return ReadFrom(page, 0, 0, slots);
  }

 private:
  struct TItem {
    std::string text;
    size_t slot;  // kSlotCount for a fixed text
  };

  bool ReadFrom(std::string_view page, size_t item, size_t at, TSlots& slots) const {
    if (item == m_items.size()) {
      return at == page.size() &&
             (++m_readings > m_mostReadings ? (m_tries = m_mostTries, false) : (*m_take)(slots));
    }
    const TItem& current = m_items[item];
    if (current.slot == kSlotCount) {
      return page.substr(at).starts_with(current.text) &&
             ReadFrom(page, item + 1, at + current.text.size(), slots);
    }
    if (item + 1 == m_items.size()) {
      slots[current.slot] = page.substr(at);
      return true;
    }
    // Slots are always followed by a fixed text, since the templates put none next to another.
    const std::string& next = m_items[item + 1].text;
    for (size_t end = page.find(next, at); end != std::string_view::npos;
         end = page.find(next, end + 1)) {
      if (++m_tries > m_mostTries) return false;
      slots[current.slot] = page.substr(at, end - at);
      if (ReadFrom(page, item + 1, end, slots)) return true;
    }
    return false;
  }

  // At least this many, or as many as make up this much of the page's size.
  static constexpr size_t kMostTries = 1000, kMostReadings = 8;
  static constexpr size_t kTriedBytes = size_t(256) << 20, kReadBytes = size_t(16) << 20;
  std::vector<TItem> m_items;
  mutable size_t m_tries = 0, m_readings = 0, m_mostTries = 0, m_mostReadings = 0;
  mutable const std::function<bool(const TSlots&)>* m_take = nullptr;
};

using TFill = TPattern::TFill;

TFill SlotFill(std::string_view token, TSlot slot) {
  return {token, [slot](TPattern& p) { p.Slot(slot); }};
}

struct TTemplates {
  std::string result = LoadTemplate("RESULT_TEMPLATE");
  std::string script = LoadTemplate("JSCODE");
  std::string divisions = LoadTemplate("SECONDARY_HTML");
  std::string newPage = LoadTemplate("STEP4_GEN_RADIOLOW");
  std::string box = LoadTemplate("INPAGE_MESSAGE");
  std::string preview = LoadTemplate("STEP4_GEN_RADIOUP");
  std::string earlierScript = LoadTemplate("JSCODE_EARLIER");
  std::string earlierDivisions = LoadTemplate("SECONDARY_HTML_EARLIER");
  std::string earlierNewPage = LoadTemplate("STEP4_GEN_RADIOLOW_EARLIER");
  std::string earlierBox = LoadTemplate("INPAGE_MESSAGE_EARLIER");
  std::string earlierOptionsBox = LoadTemplate("INPAGE_MESSAGE_EARLIER_2");
};

// The in-page box a page may have: none, this version's, the one before it (its options the
// same, but with OK written for no caption), or the first one (no options).
enum class TBox { None, Options, EarlierOptions, Earlier };
constexpr TBox kBoxes[] = {TBox::None, TBox::Options, TBox::EarlierOptions, TBox::Earlier};

const std::string* BoxTemplate(const TTemplates& t, TBox box) {
  switch (box) {
    case TBox::None: return nullptr;
    case TBox::Options: return &t.box;
    case TBox::EarlierOptions: return &t.earlierOptionsBox;
    case TBox::Earlier: return &t.earlierBox;
  }
  return nullptr;
}

// The templates that made a page with that box: this version's, with the box's own.
TemplateSource TemplatesWith(const TTemplates& t, TBox box) {
  const std::string* boxTemplate = BoxTemplate(t, box);
  return [boxTemplate](std::string_view name) {
    return name == "INPAGE_MESSAGE" && boxTemplate ? *boxTemplate : LoadTemplate(name);
  };
}

// What follows the pop-up's divisions: the in-page box's script, when the page has one.
void AppendBox(TPattern& p, const TTemplates& t, TBox box) {
  if (box == TBox::Options || box == TBox::EarlierOptions) {
    p.Template(*BoxTemplate(t, box), {SlotFill("$$$DIALOG_TEXT$$$", kBoxMessage),
                                      SlotFill("$$$INPAGE_OPTIONS$$$", kBoxOptions)});
  } else if (box == TBox::Earlier) {
    p.Template(t.earlierBox, {SlotFill("$$$DIALOG_TEXT$$$", kBoxMessage)});
  }
}

// The inputs of a page with that box as this version takes them: where the box before this
// version's says OK, that was its caption for none, and the button now follows the page's
// language.
TMadePage AsThisVersionTakesIt(TMadePage made, TBox box) {
  if (box == TBox::EarlierOptions && made.inputs.InPage.Caption == "OK") {
    made.inputs.InPage.Caption.clear();
  }
  return made;
}

void AppendDivisions(TPattern& p, const TTemplates& t, bool newPage, TBox box) {
  p.Template(t.divisions, {SlotFill("$$$Step_2_SALES_PAGE_CODE$$$", kBody),
                           {"$$$SECONDARY_PAGE$$$", [&t, newPage](TPattern& q) {
                              if (newPage) {
                                q.Template(t.newPage, {SlotFill("$$$TITLE$$$", kNewTitle),
                                                       SlotFill("$$$BODY$$$", kNewBody)});
                              }
                            }}});
  AppendBox(p, t, box);
}

TFill ScriptFill(const TTemplates& t) {
  return {"$$$TOP_JS_PART$$$",
          [&t](TPattern& p) { p.Template(t.script, {SlotFill("$$$DIALOG_TEXT$$$", kMessage)}); }};
}

// This version's page in the templates' frame.
TPattern PageInTemplates(const TTemplates& t, bool newPage, TBox box) {
  TPattern p;
  p.Template(
      t.result,
      {SlotFill("$$$TITLE$$$", kTitle), ScriptFill(t), {"$$$BOTTOM_DIVS_PART$$$", [&](TPattern& q) {
                                                          AppendDivisions(q, t, newPage, box);
                                                        }}});
  return p;
}

// This version's page in the sales page's own frame.
TPattern PageInFrame(const TTemplates& t, bool newPage, TBox box) {
  const TFrameTexts& frame = kFrameTexts;
  TPattern p;
  p.Slot(kHeadStart);
  p.Template(frame.label, {});
  p.Text(frame.titleStart).Slot(kTitle).Text(frame.titleEnd).Slot(kHeadRest);
  p.Text(frame.aroundScript);
  p.Template(t.script, {SlotFill("$$$DIALOG_TEXT$$$", kMessage)});
  p.Text(frame.aroundScript).Slot(kHeadEnd).Text(frame.bodyStart);
  AppendDivisions(p, t, newPage, box);
  p.Text(frame.pageEnd);
  return p;
}

// The earlier form: ExitDive held the page behind as a whole document, never closed.
TPattern EarlierPage(const TTemplates& t, TBox box) {
  TPattern p;
  p.Template(t.result, {SlotFill("$$$TITLE$$$", kTitle),
                        {"$$$TOP_JS_PART$$$",
                         [&t](TPattern& q) {
                           q.Template(t.earlierScript, {SlotFill("$$$DIALOG_TEXT$$$", kMessage)});
                         }},
                        {"$$$BOTTOM_DIVS_PART$$$", [&](TPattern& q) {
                           q.Template(t.earlierDivisions,
                                      {SlotFill("$$$Step_2_SALES_PAGE_CODE$$$", kBody),
                                       SlotFill("$$$SECONDARY_PAGE$$$", kBehind)});
                           AppendBox(q, t, box);
                         }}});
  return p;
}

// --- Turning what was read into inputs
// -------------------------------------------------------------

std::string Text(const std::optional<std::string_view>& slot) {
  return slot ? std::string(*slot) : std::string();
}

// The page built again from the inputs with the templates that made it, in the encoding its
// label named, is the page: the reading was the right one.
bool BuildsThePage(const TPageInputs& inputs, std::string_view page, bool labelledUtf8,
                   const TemplateSource& templates) {
  std::string built = BuildPage(inputs, templates);
  if (!labelledUtf8) {
    // BuildPage labels the UTF-8 it is given so; the page was written in Windows-1252.
    static constexpr std::string_view kUtf8 = "charset=UTF-8\" http-equiv=\"content-type\">";
    static constexpr std::string_view k1252 = "charset=ISO-8859-1\" http-equiv=\"content-type\">";
    for (size_t at = built.find(kUtf8); at != std::string::npos; at = built.find(kUtf8, at)) {
      built.replace(at, kUtf8.size(), k1252);
      at += k1252.size();
    }
  }
  return built == page;
}

// The frame as the head box held it. Where the program gave the frame a doctype or a <body> tag
// of its own, the page reads the same with them taken as the frame's or not; the reading that
// builds the page again is taken, the one without them first.
std::string FrameOf(const TSlots& slots, TPageInputs inputs, std::string_view page,
                    bool labelledUtf8, const TemplateSource& templates) {
  const std::string_view start = slots[kHeadStart].value_or("");
  const std::string_view rest = slots[kHeadRest].value_or("");
  const std::string_view end = slots[kHeadEnd].value_or("");
  const TFrameTexts& frame = kFrameTexts;
  const bool givenDoctype = start.starts_with(frame.doctype);
  const bool givenBody = end.ends_with(frame.bodyTag);
  for (const bool doctype : {givenDoctype, false}) {
    for (const bool body : {givenBody, false}) {
      std::string head(start.substr(doctype ? frame.doctype.size() : 0));
      head.append(rest);
      head.append(end.substr(0, end.size() - (body ? frame.bodyTag.size() : 0)));
      inputs.SalesPageHead = head;
      if (!head.empty() && BuildsThePage(inputs, page, labelledUtf8, templates)) return head;
    }
  }
  return std::string(start) + std::string(rest) + std::string(end);
}

// The in-page box's options from the object the page's script reads (InPageOptionsScript);
// nothing when it does not read as one.
std::optional<TInPageOptions> OptionsOf(std::string_view object) {
  const auto value = [object](std::string_view name) -> std::optional<std::string_view> {
    const std::string key = "\"" + std::string(name) + "\":";
    size_t at = object.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    at += key.size();
    if (at < object.size() && object[at] == '"') {
      size_t end = at + 1;
      while (end < object.size() && object[end] != '"') end += object[end] == '\\' ? 2 : 1;
      if (end >= object.size()) return std::nullopt;
      return object.substr(at + 1, end - at - 1);
    }
    const size_t end = object.find_first_of(",}", at);
    if (end == std::string_view::npos) return std::nullopt;
    return object.substr(at, end - at);
  };
  const auto number = [&](std::string_view name, int& into) {
    const std::optional<std::string_view> text = value(name);
    if (!text || text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string_view::npos) {
      return false;
    }
    into = std::stoi(std::string(*text));
    return true;
  };
  const auto flag = [&](std::string_view name, bool& into) {
    const std::optional<std::string_view> text = value(name);
    if (text != "true" && text != "false") return false;
    into = text == "true";
    return true;
  };
  TInPageOptions options;
  const std::optional<std::string_view> often = value("often");
  if (often == "view") {
    options.Often = TInPageOptions::TOften::EveryView;
  } else if (often == "days") {
    options.Often = TInPageOptions::TOften::EveryFewDays;
  } else if (often != "visit") {
    return std::nullopt;
  }
  const std::optional<std::string_view> caption = value("caption"), link = value("link");
  if (!number("days", options.Days) || !number("edge", options.EdgePx) ||
      !number("grace", options.GraceMs) || !number("delay", options.DelayMs) ||
      !flag("flick", options.Flick) || !flag("back", options.BackButton) ||
      !flag("events", options.Events) || !caption || !link) {
    return std::nullopt;
  }
  options.Caption = UnescapeDialogText(*caption);
  options.Link = UnescapeDialogText(*link);
  return options;
}

TMadePage InputsOf(const TSlots& slots, std::string_view page, bool framed,
                   const TemplateSource& templates) {
  TMadePage made;
  TPageInputs& inputs = made.inputs;
  inputs.Encoding = TTextEncoding::Utf8;
  inputs.DialogText = UnescapeDialogText(slots[kMessage].value_or(""));
  inputs.SalesPageTitle = Text(slots[kTitle]);
  inputs.SalesPageMemo = Text(slots[kBody]);
  inputs.InPageMessage = slots[kBoxMessage].has_value();
  if (slots[kBoxOptions]) {
    if (std::optional<TInPageOptions> options = OptionsOf(*slots[kBoxOptions])) {
      inputs.InPage = std::move(*options);
    } else {
      made.unread.push_back(TMadePart::InPageOptions);
    }
  }
  inputs.NewHTML = slots[kNewBody].has_value();
  inputs.NewHTMLTitle = UnescapeScriptBlock(slots[kNewTitle].value_or(""));
  inputs.NewHTMLBody = UnescapeScriptBlock(slots[kNewBody].value_or(""));
  const bool labelledUtf8 = slots[kCharset] == "UTF-8";
  if (framed) inputs.SalesPageHead = FrameOf(slots, inputs, page, labelledUtf8, templates);
  return made;
}

// The page behind the pop-up of the earlier form: the step-4 preview of the sales page when the
// same page stayed behind, else the new page, each a document of the templates.
void ReadEarlierPageBehind(std::string_view behind, const TTemplates& t, TMadePage& made) {
  for (const std::string* tmpl : {&t.preview, &t.earlierNewPage}) {
    TPattern p;
    p.Template(*tmpl, {SlotFill("$$$TITLE$$$", kNewTitle), SlotFill("$$$BODY$$$", kNewBody)});
    // The page ends where the templates end it; the page behind ran to that.
    std::optional<TSlots> slots;
    if (!p.Read(behind, [&slots](const TSlots& read) { return (slots = read), true; })) continue;
    const std::string title = Text((*slots)[kNewTitle]);
    const std::string body = Text((*slots)[kNewBody]);
    TPageInputs& inputs = made.inputs;
    inputs.NewHTML =
        tmpl == &t.earlierNewPage || title != inputs.SalesPageTitle || body != inputs.SalesPageMemo;
    if (inputs.NewHTML) {
      inputs.NewHTMLTitle = title;
      inputs.NewHTMLBody = body;
    }
    return;
  }
  made.unread.push_back(TMadePart::PageBehind);
}

// --- A page whose structure was changed by hand -------------------------------------------------

const THtmlNode* ElementWithId(const THtmlTree& tree, std::string_view id) {
  for (const THtmlNode& node : tree.nodes) {
    const THtmlAttribute* attribute = node.Attribute("id");
    if (node.kind == THtmlNode::Kind::Element && attribute && attribute->value == id) return &node;
  }
  return nullptr;
}

// The source inside an element, less the line break that the templates put at either end.
std::optional<std::string> InnerSource(std::string_view page, const THtmlNode* element) {
  if (!element || !element->startTagEnd || !element->endTagBegin) return std::nullopt;
  std::string_view inner =
      page.substr(*element->startTagEnd, *element->endTagBegin - *element->startTagEnd);
  if (inner.starts_with("\r\n")) inner.remove_prefix(2);
  if (inner.ends_with("\r\n")) inner.remove_suffix(2);
  return std::string(inner);
}

TMadePage ReadAsFarAsItGoes(std::string_view page, const THtmlTree& tree) {
  TMadePage made;
  TPageInputs& inputs = made.inputs;
  inputs.Encoding = TTextEncoding::Utf8;

  static constexpr std::string_view kBefore = "\\n\\nWAIT -- ";
  static constexpr std::string_view kAfter = " -- Click CANCEL button Now!\\n\\n";
  const size_t message = page.find(kBefore);
  const size_t messageEnd =
      message == std::string_view::npos ? message : page.find(kAfter, message + kBefore.size());
  if (messageEnd != std::string_view::npos) {
    const size_t from = message + kBefore.size();
    inputs.DialogText = UnescapeDialogText(page.substr(from, messageEnd - from));
  } else {
    made.unread.push_back(TMadePart::DialogText);
  }

  const std::optional<TPageParts> parts = FindPageParts(page, tree);
  if (parts) inputs.SalesPageTitle = std::string(parts->title.Of(page));

  if (std::optional<std::string> body = InnerSource(page, ElementWithId(tree, "MainBody"))) {
    inputs.SalesPageMemo = std::move(*body);
  } else {
    made.unread.push_back(TMadePart::SalesPageMemo);
  }

  // The page behind: this version's two script elements in ExitDive, or nothing.
  const THtmlNode* dive = ElementWithId(tree, "ExitDive");
  const THtmlNode *newTitle = nullptr, *newBody = nullptr;
  if (dive) {
    for (const size_t child : dive->children) {
      const THtmlNode& node = tree.nodes[child];
      const THtmlAttribute* type = node.Attribute("type");
      if (node.tag != "script" || !type) continue;
      if (type->value == "text/x-exit-dive-title") newTitle = &node;
      if (type->value == "text/x-exit-dive-body") newBody = &node;
    }
  }
  if (newBody) {
    inputs.NewHTML = true;
    if (newTitle) inputs.NewHTMLTitle = UnescapeScriptBlock(tree.TextOf(*newTitle));
    inputs.NewHTMLBody = UnescapeScriptBlock(tree.TextOf(*newBody));
  } else if (!dive || !dive->children.empty()) {
    made.unread.push_back(TMadePart::PageBehind);
  }
  inputs.InPageMessage =
      page.find("document.createElement(\"valedix-message\")") != std::string_view::npos;

  // The frame, less the pop-up's own scripts; none when it is the templates' own.
  if (parts) {
    TPageParts top = *parts;
    for (const THtmlNode& node : tree.nodes) {
      if (node.tag != "script" || !node.begin || *node.begin >= top.top.end) continue;
      const std::string text = tree.TextOf(node);
      if (text.find("PreventExitPop") != std::string::npos ||
          text.find("window.onbeforeunload = ExitPop") != std::string::npos) {
        top.written.push_back({*node.begin, node.sourceEnd});
      }
    }
    std::sort(top.written.begin(), top.written.end(),
              [](const TByteRange& a, const TByteRange& b) { return a.begin < b.begin; });
    std::string head = PageHead(page, top);
    std::string bare;
    for (const char c : head) {
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') bare += c;
    }
    const bool templates =
        bare == "<!DOCTYPEhtmlPUBLIC\"-//W3C//DTDHTML4.01Transitional//EN\"><html><head><body>";
    if (!templates) inputs.SalesPageHead = std::move(head);
  }
  return made;
}

bool LooksMadeByValedix(std::string_view page, const THtmlTree& tree) {
  return page.find("var PreventExitPop = false;") != std::string_view::npos &&
         page.find("function ExitPop()") != std::string_view::npos &&
         ElementWithId(tree, "MainBody") != nullptr && ElementWithId(tree, "ExitDive") != nullptr;
}

}  // namespace

std::string UnescapeDialogText(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\' || i + 1 == escaped.size()) {
      text += escaped[i];
      continue;
    }
    const std::string_view next = escaped.substr(i + 1);
    if (next.starts_with('n')) {
      text += "\r\n";
    } else if (next.starts_with('r')) {
      text += '\r';
    } else if (next.starts_with('\\') || next.starts_with('"')) {
      text += next.front();
    } else if (next.starts_with("x3C")) {
      text += '<';
      i += 2;
    } else if (next.starts_with("x00")) {
      text += '\0';
      i += 2;
    } else {
      // Not one the program writes: a hand edit, kept as it stands.
      text += '\\';
      continue;
    }
    ++i;
  }
  return text;
}

std::optional<TMadePage> ReadMadePage(std::string_view utf8Page, const TParseLimits& limits) {
  // Every page the program makes holds the leave script; most pages are not the program's.
  if (utf8Page.find("var PreventExitPop = false;") == std::string_view::npos) return std::nullopt;
  const TTemplates t;
  // A text typed into one box may read as the templates' own ("</title>" in the title): of the
  // readings, the first that builds the page again byte for byte is taken, else the first of all,
  // as for a page changed by hand.
  // A page of an earlier version's box is built again with that box.
  std::optional<TMadePage> first;
  const auto read = [&](const TPattern& pattern, bool framed, TBox box) {
    const TemplateSource templates = TemplatesWith(t, box);
    std::optional<TMadePage> exact;
    pattern.Read(utf8Page, [&](const TSlots& slots) {
      TMadePage made = InputsOf(slots, utf8Page, framed, templates);
      const bool builds =
          BuildsThePage(made.inputs, utf8Page, slots[kCharset] == "UTF-8", templates);
      if (!first) first = AsThisVersionTakesIt(made, box);
      if (builds) exact = AsThisVersionTakesIt(std::move(made), box);
      return builds;
    });
    return exact;
  };
  for (const bool newPage : {false, true}) {
    for (const TBox box : kBoxes) {
      if (auto made = read(PageInTemplates(t, newPage, box), false, box)) return made;
      if (auto made = read(PageInFrame(t, newPage, box), true, box)) return made;
    }
  }
  if (first) return first;
  for (const TBox box : {TBox::None, TBox::Earlier}) {
    std::optional<TMadePage> made;
    EarlierPage(t, box).Read(utf8Page, [&](const TSlots& slots) {
      made = InputsOf(slots, utf8Page, false, LoadTemplate);
      ReadEarlierPageBehind(Text(slots[kBehind]), t, *made);
      return true;
    });
    if (made) return made;
  }
  THtmlTree tree;
  try {
    tree = ParseHtml(utf8Page, limits);
  } catch (const TTooComplex&) {
    return std::nullopt;
  }
  if (!LooksMadeByValedix(utf8Page, tree)) return std::nullopt;
  return ReadAsFarAsItGoes(utf8Page, tree);
}

}  // namespace valedix
