#pragma once

#include <optional>
#include <string>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"

namespace valedix {

// What the page check finds wrong with a page, one kind for each way it fails the visitor.
enum class TPageFinding {
  // Something a box typed holds the place of the pop-up's code (or the in-page box's script)
  // and takes it in.
  ElementLeftOpen,   // detail: the element's tag, as "script"
  TagUnfinished,     // detail: the tag whose start tag runs on, its ">" or a quote missing
  CommentLeftOpen,   // a comment, "<!--"
  MarkupUnfinished,  // nothing in the tree shows what: the box written last before the place
  // A box takes the pop-up's parts apart.
  OwnId,                 // detail: the id, "MainBody" or "ExitDive", of an element of the box's own
  NewPageTextEnded,      // the text that the new page travels in ended early
  ElementInExitDive,     // an element put into ExitDive beside the new page's text
  StrayDivEnd,           // ExitDive closed by a </div> that the box did not open
  OwnOnBeforeUnload,     // the body's onbeforeunload taken over
  PolicyForbidsScripts,  // a Content-Security-Policy in the head forbids inline scripts
  PolicyForbidsStyles,   // the same for inline styles: the in-page box shows without its look
  // The pop-up may still work.
  ScriptUsesPopUp,   // detail: the name, PreventExitPop, ExitPop or onbeforeunload
  PopUpCodeChanged,  // the user's edit of the finished page took the pop-up's division
  // No box to blame.
  PopUpMissing,   // the page holds no ExitDive at all
  StructureLost,  // the pop-up's code is not where it was put, and nothing shows why
  TooComplex,     // `limit`: which of the parse's limits the page reached (core/HtmlTree.h)
  // The page head keeps browsers from finding the program's charset label: they may read the
  // page in another encoding.
  CharsetLabelHidden,
};

// What stops working for the visitor.
enum class TPageFeature {
  ExitPopUp,
  InPageBox,   // the in-page message box
  Characters,  // the page's characters, read in another encoding
};

struct TPageWarning {
  TPageFinding finding;
  // The box it comes from; Template where no box is to blame. Always Edited for
  // PopUpCodeChanged and SalesPageHead for CharsetLabelHidden.
  TPageSource source = TPageSource::Template;
  std::string detail;  // as the finding says; empty for the others
  // The in-page box where what a box leaves open takes in its script, and for
  // PolicyForbidsStyles; Characters for CharsetLabelHidden; else the exit pop-up.
  TPageFeature breaks = TPageFeature::ExitPopUp;
  TLimitReached limit;  // for TooComplex

  bool operator==(const TPageWarning&) const = default;
};

// Reads a finished page as the visitor's browser will and says what would keep the exit pop-up
// from working, and which box it comes from: the divisions MainBody or ExitDive missing, doubled
// or not where the page puts them, the pop-up's scripts or the text that a new page travels in
// not intact, the body's onbeforeunload taken over, a script that uses the pop-up's names.
// Nothing when the visitor gets what the pop-up needs. The window words what it finds
// (ui/PageWarningText.h).
// A page past the parse's limits (TParseLimits, core/HtmlTree.h; the default ones when none are
// given) is found TooComplex; a cancelled check throws TCancelled. Given the tree, the check
// parses what else it reads (a new page's text) without limits, as the tree was.
std::optional<TPageWarning> CheckPage(const TBuiltPage& page);
std::optional<TPageWarning> CheckPage(const TBuiltPage& page, const TParseLimits& limits);
std::optional<TPageWarning> CheckPage(const TBuiltPage& page, const THtmlTree& tree);

// The page as the user edited it in its box, with the parts it was built from where they are
// still as built: everything between the first and the last byte that differ is one Edited part.
// Both pages are UTF-8, the built one converted from Windows-1252 if it was built in that.
TBuiltPage EditedPage(const TBuiltPage& built, TTextEncoding builtEncoding, std::string edited);

}  // namespace valedix
