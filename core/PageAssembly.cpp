#include "core/PageAssembly.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/HtmlTree.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace valedix {
namespace {

// A page is put together as a list of views into the templates and the inputs, and joined once
// at the end: one allocation of the final size, every byte copied once.
struct Piece {
  std::string_view text;
  TPageSource source;
};
using Pieces = std::vector<Piece>;

// The label the templates carry, and what it says in a UTF-8 page.
constexpr std::string_view kTemplateLabel = "charset=ISO-8859-1";
const Pieces kUtf8Label{{"charset=UTF-8", TPageSource::Template}};
const Pieces kNoFill{};

struct Fill {
  std::string_view token;
  const Pieces& value;
};

// Appends the template to `out` with the first occurrence of each token replaced by its value.
// Tokens are looked for in the template alone, so nothing the user typed is ever taken for one.
void AppendFilled(std::string_view tmpl, std::initializer_list<Fill> fills, Pieces& out) {
  struct Hit {
    size_t at;
    const Fill* fill;
  };
  std::vector<Hit> hits;
  for (const Fill& fill : fills) {
    if (fill.token.empty()) continue;
    const size_t at = tmpl.find(fill.token);
    if (at != std::string_view::npos) hits.push_back({at, &fill});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });

  size_t from = 0;
  for (const Hit& hit : hits) {
    out.push_back({tmpl.substr(from, hit.at - from), TPageSource::Template});
    out.insert(out.end(), hit.fill->value.begin(), hit.fill->value.end());
    from = hit.at + hit.fill->token.size();
  }
  out.push_back({tmpl.substr(from), TPageSource::Template});
}

// The label fill for a template: none for Windows-1252, whose label the templates already carry.
Fill LabelFill(TTextEncoding encoding) {
  return {encoding == TTextEncoding::Utf8 ? kTemplateLabel : std::string_view(),
          encoding == TTextEncoding::Utf8 ? kUtf8Label : kNoFill};
}

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (size_t i = 0; i < lowerPrefix.size(); ++i) {
    if ((text[i] >= 'A' && text[i] <= 'Z' ? text[i] | 0x20 : text[i]) != lowerPrefix[i]) {
      return false;
    }
  }
  return true;
}

bool NeedsBackslash(std::string_view text, size_t lessThan) {
  const std::string_view next = text.substr(lessThan + 1);
  return next.starts_with('\\') || next.starts_with("!--") || StartsWithNoCase(next, "/script");
}

#if defined(__GNUC__) && defined(__x86_64__)
// From `at` on, the start of the first block of 2 × the vector's width that may hold a "<" to
// escape: one followed by "!" or "\\", or with a "c" in either case three bytes on (as in
// "</sc"). Returns the first block too close to the end to load when there is none. The bytes
// after each are loaded at their own offsets, and the function calls nothing, so that it keeps up
// with copying the bytes.
#define VALEDIX_CANDIDATE_BLOCK(Vector, mm, si, testz)                                          \
  constexpr size_t kWidth = sizeof(Vector);                                                     \
  const Vector lessThan = mm##_set1_epi8('<'), bang = mm##_set1_epi8('!');                      \
  const Vector backslash = mm##_set1_epi8('\\'), lower = mm##_set1_epi8(0x20);                  \
  const Vector c = mm##_set1_epi8('c');                                                         \
  for (; at + 2 * kWidth + 3 <= size; at += 2 * kWidth) {                                       \
    Vector any = mm##_setzero_##si();                                                           \
    for (size_t half = at; half < at + 2 * kWidth; half += kWidth) {                            \
      const Vector first = mm##_loadu_##si(reinterpret_cast<const Vector*>(bytes + half));      \
      const Vector second = mm##_loadu_##si(reinterpret_cast<const Vector*>(bytes + half + 1)); \
      const Vector fourth = mm##_loadu_##si(reinterpret_cast<const Vector*>(bytes + half + 3)); \
      const Vector after = mm##_or_##si(                                                        \
          mm##_cmpeq_epi8(mm##_or_##si(fourth, lower), c),                                      \
          mm##_or_##si(mm##_cmpeq_epi8(second, bang), mm##_cmpeq_epi8(second, backslash)));     \
      any = mm##_or_##si(any, mm##_and_##si(mm##_cmpeq_epi8(first, lessThan), after));          \
    }                                                                                           \
    if (!testz(any, any)) return at;                                                            \
  }                                                                                             \
  return at;

size_t CandidateBlockSse2(const char* bytes, size_t size, size_t at) {
  const auto testz = [](__m128i a, __m128i) { return _mm_movemask_epi8(a) == 0; };
  VALEDIX_CANDIDATE_BLOCK(__m128i, _mm, si128, testz);
}

__attribute__((target("avx2"))) size_t CandidateBlockAvx2(const char* bytes, size_t size,
                                                          size_t at) {
  VALEDIX_CANDIDATE_BLOCK(__m256i, _mm256, si256, _mm256_testz_si256);
}
#undef VALEDIX_CANDIDATE_BLOCK

// The first "<" from `from` on that needs a backslash after it, or npos. A page's body holds a
// "<" every few dozen bytes, too many to look at one by one at the speed of copying: blocks of
// bytes are looked at first, and only one that may hold such a "<" byte by byte.
size_t NextToEscape(std::string_view text, size_t from) {
  static const auto candidateBlock =
      __builtin_cpu_supports("avx2") ? CandidateBlockAvx2 : CandidateBlockSse2;
  // A block is 64 bytes at most, and what is left after the last one less than 128; either is
  // looked at byte by byte.
  size_t at = from;
  for (;;) {
    at = candidateBlock(text.data(), text.size(), at);
    const size_t end = std::min(text.size(), at + 128);
    for (; at < end; ++at) {
      if (text[at] == '<' && NeedsBackslash(text, at)) return at;
    }
    if (end == text.size()) return std::string_view::npos;
  }
}
#else
// The first "<" from `from` on that needs a backslash after it, or npos.
size_t NextToEscape(std::string_view text, size_t from) {
  for (size_t at = text.find('<', from); at != std::string_view::npos;
       at = text.find('<', at + 1)) {
    if (NeedsBackslash(text, at)) return at;
  }
  return std::string_view::npos;
}
#endif

// Appends `text` as the text of a script element that no browser runs (see EscapeScriptBlock),
// in pieces of the text itself and the backslashes put in, so that it is still copied only once.
void AppendScriptBlock(std::string_view text, TPageSource source, Pieces& out) {
  static constexpr std::string_view kBackslash = "\\";
  size_t from = 0;
  for (size_t at = NextToEscape(text, 0); at != std::string_view::npos;
       at = NextToEscape(text, at + 1)) {
    out.push_back({text.substr(from, at + 1 - from), source});
    out.push_back({kBackslash, source});
    from = at + 1;
  }
  out.push_back({text.substr(from), source});
}

std::string Join(const Pieces& pieces, std::vector<TPagePart>* parts) {
  size_t size = 0;
  for (const Piece& piece : pieces) size += piece.text.size();
  std::string result;
  // Appending into the reserved room, not resize and copy: resize would first zero the whole
  // page, which for a page of megabytes costs about as much again as copying it.
  result.reserve(size);
  for (const Piece& piece : pieces) {
    if (parts != nullptr && !piece.text.empty()) {
      if (!parts->empty() && parts->back().source == piece.source) {
        parts->back().end += piece.text.size();
      } else {
        parts->push_back({result.size(), result.size() + piece.text.size(), piece.source});
      }
    }
    result.append(piece.text);
  }
  return result;
}

// --- A page built in the sales page's own frame ------------------------------------------------

// The label of a UTF-8 page built in a frame.
constexpr std::string_view kFrameUtf8Label =
    "\r\n<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\">";

// Where the program's additions go in a frame, as the browser reads it: `headStart` just inside
// the head (after a written <head>, else before its first element), `headEnd` after its last
// element (at a written </head>, else before whatever ends it: a <body> tag or the end).
struct FramePlaces {
  bool hasDoctype = false;
  bool hasBodyTag = false;
  size_t headStart = 0;
  size_t headEnd = 0;
};

// The same for a frame too complex to parse within the parse's limits, by its tags alone: the
// page is built at once however its head box was made, and the page check says it is too
// complex.
FramePlaces FramePlacesByTags(std::string_view frame) {
  constexpr size_t npos = std::string_view::npos;
  const auto find = [frame](std::string_view lowerTag, size_t from) {
    for (size_t at = frame.find('<', from); at != std::string_view::npos;
         at = frame.find('<', at + 1)) {
      size_t k = 1;
      while (k < lowerTag.size() && at + k < frame.size() &&
             char(frame[at + k] | 0x20) == lowerTag[k]) {
        ++k;
      }
      // The whole name: "<head" is no "<header".
      const char after = at + k < frame.size() ? frame[at + k] : '>';
      if (k == lowerTag.size() && std::string_view(" \t\r\n\f/>").find(after) != npos) return at;
    }
    return frame.size();
  };
  const auto tagEnd = [frame](size_t at) {
    return std::min(frame.find('>', at), frame.size() - 1) + 1;
  };
  FramePlaces places;
  const size_t start = frame.find_first_not_of(" \t\r\n\f");
  places.hasDoctype = start != std::string_view::npos && find("<!doctype", start) == start;
  const size_t body = find("<body", 0);
  places.hasBodyTag = body < frame.size();
  const size_t head = find("<head", 0);
  const size_t headEnd = find("</head", 0);
  places.headEnd = std::min(headEnd, body);
  places.headStart =
      std::min(head < places.headEnd ? tagEnd(head) : places.headEnd, places.headEnd);
  return places;
}

FramePlaces FindFramePlaces(std::string_view frame) {
  THtmlTree tree;
  try {
    tree = ParseHtmlAsScriptsRun(frame, TParseLimits());
  } catch (const TTooComplex&) {
    return FramePlacesByTags(frame);
  }
  FramePlaces places;
  places.hasDoctype = tree.hasDoctype;
  const THtmlNode* body = tree.FirstElement("body");
  places.hasBodyTag = body != nullptr && body->begin.has_value();
  const THtmlNode* head = tree.FirstElement("head");
  const THtmlNode* html = tree.FirstElement("html");
  std::optional<size_t> first, last;
  if (head != nullptr) {
    for (const size_t child : head->children) {
      const THtmlNode& node = tree.nodes[child];
      if (!node.begin) continue;
      if (!first) first = node.begin;
      last = node.sourceEnd;
    }
  }
  // Where the head ends for the parser: at the <body> tag, or at the first thing of the body's
  // that the frame writes before it (text, or an element the head cannot hold).
  size_t bodyStart = places.hasBodyTag ? *body->begin : frame.size();
  const std::function<void(const THtmlNode&)> earliest = [&](const THtmlNode& node) {
    for (const size_t child : node.children) {
      const THtmlNode& inner = tree.nodes[child];
      if (inner.begin) {
        bodyStart = std::min(bodyStart, *inner.begin);
      } else {
        earliest(inner);  // made up by the parser: what it holds was written
      }
    }
  };
  if (body != nullptr) earliest(*body);
  if (head != nullptr && head->endTagBegin) {
    places.headEnd = *head->endTagBegin;
  } else if (last) {
    places.headEnd = *last;
  } else if (head != nullptr && head->startTagEnd) {
    places.headEnd = *head->startTagEnd;
  } else if (html != nullptr && html->startTagEnd && *html->startTagEnd <= bodyStart) {
    places.headEnd = *html->startTagEnd;
  } else {
    places.headEnd = bodyStart;
  }
  places.headEnd = std::min({places.headEnd, bodyStart, frame.size()});
  if (head != nullptr && head->startTagEnd) {
    places.headStart = *head->startTagEnd;
  } else {
    places.headStart = first.value_or(places.headEnd);
  }
  places.headStart = std::min(places.headStart, places.headEnd);
  return places;
}

// The page in the sales page's frame: its frame as written, with the label and the title at the
// head's start, `headEnd` (the pop-up's script, or nothing) at the head's end, and `body` after the
// frame's <body> tag (one of the program's own when the frame writes none).
void AppendFramed(const TPageInputs& inputs, const Pieces& headEnd, const Pieces& body,
                  Pieces& out) {
  const std::string_view frame = inputs.SalesPageHead;
  const FramePlaces places = FindFramePlaces(frame);
  const auto add = [&out](std::string_view text, TPageSource source) {
    out.push_back({text, source});
  };
  const TFrameTexts& texts = kFrameTexts;
  if (!places.hasDoctype) add(texts.doctype, TPageSource::Template);
  add(frame.substr(0, places.headStart), TPageSource::SalesPageHead);
  add(inputs.Encoding == TTextEncoding::Utf8 ? kFrameUtf8Label : texts.label,
      TPageSource::Template);
  add(texts.titleStart, TPageSource::Template);
  add(inputs.SalesPageTitle, TPageSource::SalesPageTitle);
  add(texts.titleEnd, TPageSource::Template);
  add(frame.substr(places.headStart, places.headEnd - places.headStart),
      TPageSource::SalesPageHead);
  out.insert(out.end(), headEnd.begin(), headEnd.end());
  add(frame.substr(places.headEnd), TPageSource::SalesPageHead);
  if (!places.hasBodyTag) add(texts.bodyTag, TPageSource::Template);
  add(texts.bodyStart, TPageSource::Template);
  out.insert(out.end(), body.begin(), body.end());
  add(texts.pageEnd, TPageSource::Template);
}

}  // namespace

const TFrameTexts kFrameTexts{
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n",
    "\r\n<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">",
    "\r\n<title>",
    "</title>\r\n",
    "\r\n",
    "\r\n<body>",
    "\r\n\r\n",
    "\r\n\r\n</body>\r\n\r\n</html>",
};

std::string EscapeDialogText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;
          result += "\\n";
        } else {
          result += "\\r";
        }
        break;
      case '\n': result += "\\n"; break;
      case '\\': result += "\\\\"; break;
      case '"': result += "\\\""; break;
      case '<': result += "\\x3C"; break;
      case '\0':  // the HTML parser would turn a raw NUL into U+FFFD
        result += "\\x00";
        break;
      default: result += c;
    }
  }
  return result;
}

std::string EscapeScriptBlock(std::string_view text) {
  Pieces pieces;
  AppendScriptBlock(text, TPageSource::Template, pieces);
  return Join(pieces, nullptr);
}

std::string UnescapeScriptBlock(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  return result;
}

bool IsInPageLink(std::string_view link) {
  std::string lower;
  for (const char c : link.substr(0, 8)) {
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  size_t host = 0;
  if (lower.starts_with("https://")) {
    host = 8;
  } else if (lower.starts_with("http://")) {
    host = 7;
  } else {
    return false;
  }
  if (link.size() == host || link[host] == '/' || link[host] == '?' || link[host] == '#') {
    return false;
  }
  for (const char c : link) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
  }
  return true;
}

std::string InPageOptionsScript(const TInPageOptions& options) {
  const auto number = [](int value, int most) {
    return std::to_string(std::clamp(value, 0, most));
  };
  const char* often = options.Often == TInPageOptions::TOften::EveryView      ? "view"
                      : options.Often == TInPageOptions::TOften::EveryFewDays ? "days"
                                                                              : "visit";
  const std::string link = IsInPageLink(options.Link) ? options.Link : "";
  return std::string("{\"often\":\"") + often +
         "\",\"days\":" + number(std::max(options.Days, 1), kInPageMaxDays) +
         ",\"edge\":" + number(std::max(options.EdgePx, 1), kInPageMaxEdgePx) +
         ",\"grace\":" + number(options.GraceMs, kInPageMaxGraceMs) +
         ",\"delay\":" + number(options.DelayMs, kInPageMaxDelayMs) +
         ",\"flick\":" + (options.Flick ? "true" : "false") +
         ",\"back\":" + (options.BackButton ? "true" : "false") + ",\"caption\":\"" +
         EscapeDialogText(options.Caption) + "\",\"link\":\"" + EscapeDialogText(link) +
         "\",\"events\":" + (options.Events ? "true" : "false") + "}";
}

TPageInputs InUtf8(TPageInputs inputs) {
  if (inputs.Encoding == TTextEncoding::Utf8) return inputs;
  for (std::string* text : {&inputs.DialogText, &inputs.SalesPageTitle, &inputs.SalesPageHead,
                            &inputs.SalesPageMemo, &inputs.NewHTMLTitle, &inputs.NewHTMLBody,
                            &inputs.CopyOfStep2Html, &inputs.InPage.Caption, &inputs.InPage.Link}) {
    *text = Windows1252ToUtf8(*text);
  }
  inputs.Encoding = TTextEncoding::Utf8;
  return inputs;
}

std::string BuildSamePagePreview(const TPageInputs& inputs) {
  return BuildSamePagePreview(inputs, LoadTemplate);
}

std::string BuildSamePagePreview(const TPageInputs& inputs, const TemplateSource& templates) {
  const std::string radioUp = templates("STEP4_GEN_RADIOUP");
  const Pieces title{{inputs.SalesPageTitle, TPageSource::SalesPageTitle}};
  const Pieces body{{inputs.SalesPageMemo, TPageSource::SalesPageMemo}};
  Pieces page;
  if (!inputs.SalesPageHead.empty()) {
    AppendFramed(inputs, kNoFill, body, page);
    return Join(page, nullptr);
  }
  AppendFilled(radioUp, {{"$$$TITLE$$$", title}, {"$$$BODY$$$", body}, LabelFill(inputs.Encoding)},
               page);
  return Join(page, nullptr);
}

std::string BuildPage(const TPageInputs& inputs) { return BuildPage(inputs, LoadTemplate); }

std::string BuildPage(const TPageInputs& inputs, const TemplateSource& templates) {
  return BuildPageWithParts(inputs, templates).text;
}

TBuiltPage BuildPageWithParts(const TPageInputs& inputs, const TemplateSource& templates) {
  // The templates are loaded in this order whichever choice is in force, so a missing one
  // always fails at the same place.
  const std::string jsCode = templates("JSCODE");
  const std::string escapedDialog = EscapeDialogText(inputs.DialogText);
  const Pieces dialog{{escapedDialog, TPageSource::DialogText}};
  Pieces script;
  AppendFilled(jsCode, {{"$$$DIALOG_TEXT$$$", dialog}}, script);

  const std::string secondary = templates("SECONDARY_HTML");
  const std::string radioLow = templates("STEP4_GEN_RADIOLOW");
  // The same page is sent once, in MainBody, and stays what the visitor has when they stay: the
  // preview (CopyOfStep2Html) is for step 4 alone and no longer goes into the page. A new page
  // travels as the text of two script elements of a type no browser runs, for ExitPop to put
  // together when it is shown.
  Pieces behindPopup;
  if (inputs.NewHTML) {
    Pieces newTitle, newBody;
    AppendScriptBlock(inputs.NewHTMLTitle, TPageSource::NewHTMLTitle, newTitle);
    AppendScriptBlock(inputs.NewHTMLBody, TPageSource::NewHTMLBody, newBody);
    AppendFilled(radioLow, {{"$$$TITLE$$$", newTitle}, {"$$$BODY$$$", newBody}}, behindPopup);
  }
  const Pieces salesBody{{inputs.SalesPageMemo, TPageSource::SalesPageMemo}};
  Pieces divisions;
  AppendFilled(secondary,
               {{"$$$Step_2_SALES_PAGE_CODE$$$", salesBody}, {"$$$SECONDARY_PAGE$$$", behindPopup}},
               divisions);

  const std::string result = templates("RESULT_TEMPLATE");
  // The in-page box's script goes after everything the page shows, so it runs once the body
  // exists; it takes the dialog text as the same script string the leave-page message does.
  std::string inPageMessage, inPageOptions;
  if (inputs.InPageMessage) {
    inPageMessage = templates("INPAGE_MESSAGE");
    inPageOptions = InPageOptionsScript(inputs.InPage);
    const Pieces options{{inPageOptions, TPageSource::Template}};
    AppendFilled(inPageMessage, {{"$$$DIALOG_TEXT$$$", dialog}, {"$$$INPAGE_OPTIONS$$$", options}},
                 divisions);
  }
  const Pieces salesTitle{{inputs.SalesPageTitle, TPageSource::SalesPageTitle}};
  Pieces page;
  if (!inputs.SalesPageHead.empty()) {
    Pieces headEnd{{kFrameTexts.aroundScript, TPageSource::Template}};
    headEnd.insert(headEnd.end(), script.begin(), script.end());
    headEnd.push_back({kFrameTexts.aroundScript, TPageSource::Template});
    AppendFramed(inputs, headEnd, divisions, page);
  } else {
    AppendFilled(result,
                 {{"$$$TITLE$$$", salesTitle},
                  {"$$$TOP_JS_PART$$$", script},
                  {"$$$BOTTOM_DIVS_PART$$$", divisions},
                  LabelFill(inputs.Encoding)},
                 page);
  }
  TBuiltPage built;
  built.text = Join(page, &built.parts);
  return built;
}

}  // namespace valedix
