#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Templates.h"
#include "core/TextEncoding.h"

namespace valedix {

// How the in-page message box behaves; the defaults are what the README describes. Texts are
// bytes in the page's encoding, as the boxes hold them.
struct TInPageOptions {
  enum class TOften { EveryView, OncePerVisit, EveryFewDays };
  TOften Often = TOften::OncePerVisit;  // once per browser session by default
  int Days = 7;                         // for EveryFewDays
  int EdgePx = 5;                       // how close to the top edge the pointer must leave the page
  int GraceMs = 0;                      // a pointer that comes back within it cancels
  int DelayMs = 1000;                   // after the page could be seen, before anything counts
  bool Flick = true;                    // touch: a quick flick back up toward the top
  bool BackButton = false;              // touch: the first Back shows the box instead of leaving
  std::string Caption;                  // none: the box's own caption in the page's language, or OK
  std::string Link;                     // an http(s) address the button goes to, or none
  bool Events = true;  // valedix:shown and valedix:closed, and the page's dataLayer
  bool operator==(const TInPageOptions&) const = default;
};

// The limits the options are held to in the page, whatever they were set to.
inline constexpr int kInPageMaxDays = 3650;
inline constexpr int kInPageMaxEdgePx = 200;
inline constexpr int kInPageMaxGraceMs = 10000;
inline constexpr int kInPageMaxDelayMs = 600000;

// The wizard's inputs, each named after the box that holds it. Texts are bytes in `Encoding`
// with CR LF between lines, exactly as the boxes hold them.
struct TPageInputs {
  std::string DialogText;
  std::string SalesPageTitle;
  // What comes before the sales page's body in its own page: the doctype, the <html> start tag,
  // the head without its title and charset label, the <body> start tag. The page is built in it,
  // the program adding only its label, the title and the pop-up's script to the head; empty, the
  // page is built in the templates' frame.
  std::string SalesPageHead;
  std::string SalesPageMemo;
  bool NewHTML = false;  // a new page goes behind the pop-up; otherwise the preview does
  std::string NewHTMLTitle;
  std::string NewHTMLBody;
  // The same-page preview as its box holds it. The page no longer holds it: the sales page goes
  // into the page once, and stays behind the pop-up as the visitor has it.
  std::string CopyOfStep2Html;
  TTextEncoding Encoding = TTextEncoding::Windows1252;  // of every text above, and of the result
  // The message is also shown in a box inside the page when the visitor is about to leave;
  // clear, the page is exactly what it has always been.
  bool InPageMessage = false;
  TInPageOptions InPage;  // with InPageMessage
};

// The same inputs in UTF-8.
TPageInputs InUtf8(TPageInputs inputs);

// Where a stretch of a finished page came from.
enum class TPageSource {
  Template,
  DialogText,
  SalesPageTitle,
  SalesPageHead,
  SalesPageMemo,
  NewHTMLTitle,
  NewHTMLBody,
  Edited,  // changed by hand in the finished page's box
};

struct TPagePart {
  size_t begin;  // byte offsets into the page
  size_t end;
  TPageSource source;
};

// A finished page and, in page order, the parts it was put together from.
struct TBuiltPage {
  std::string text;
  std::vector<TPagePart> parts;
};

// What the program writes into the sales page's own frame (SalesPageHead): the templates' doctype
// for a frame that writes none, the charset label (the templates' own) and the title's tags at
// the head's start, a line break either side of the pop-up's script at the head's end, a <body>
// tag for a frame that writes none, then what comes before the body's content and the page's end.
struct TFrameTexts {
  std::string_view doctype, label, titleStart, titleEnd, aroundScript, bodyTag, bodyStart, pageEnd;
};
extern const TFrameTexts kFrameTexts;

// The step-4 preview: the sales page as a document of its own.
std::string BuildSamePagePreview(const TPageInputs& inputs);
std::string BuildSamePagePreview(const TPageInputs& inputs, const TemplateSource& templates);

// The finished exit pop-up page.
std::string BuildPage(const TPageInputs& inputs);
std::string BuildPage(const TPageInputs& inputs, const TemplateSource& templates);

// The same page together with where each of its parts came from, for telling the user which box
// a fault in the page comes from.
TBuiltPage BuildPageWithParts(const TPageInputs& inputs, const TemplateSource& templates);

// The in-page box's options as the script object it reads: numbers held to their limits, the
// caption and the link as script strings (EscapeDialogText), an empty caption as it is (the box
// then has its own), a link that is not http(s) left out.
std::string InPageOptionsScript(const TInPageOptions& options);

// Whether a link is one the in-page box may go to: an http:// or https:// address with a host,
// and no character that a browser would take out or read otherwise (spaces, controls).
bool IsInPageLink(std::string_view link);

// The dialog text as the body of a double-quoted script string that shows exactly what was
// typed: CR LF and lone LF as \n, lone CR as \r, \ and " escaped, < as \x3C so that nothing
// typed can close the script element, and NUL as \x00, which the HTML parser would not pass on.
std::string EscapeDialogText(std::string_view text);

// A text as the content of a script element that no browser runs, so that nothing in it is read
// as markup: a "<" that would end the element ("</script", in any case) or open a comment in it
// ("<!--") gets a backslash after it, and so does a "<" that a backslash follows. The page's own
// script takes one backslash after each "<" away again (UnescapeScriptBlock).
std::string EscapeScriptBlock(std::string_view text);
std::string UnescapeScriptBlock(std::string_view text);

}  // namespace valedix
