#pragma once

#include <optional>
#include <string>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"

namespace valedix {

// Reads a finished page as the visitor's browser will and says, in one sentence that names the
// box it comes from, why the exit pop-up would not work: the divisions MainBody or ExitDive
// missing, doubled or not where the page puts them, the pop-up's scripts or the text that a new
// page travels in not intact, the body's onbeforeunload taken over, a script that uses the
// pop-up's names. Nothing when the visitor gets what the pop-up needs.
// A page past the parse's limits (TParseLimits, core/HtmlTree.h; the default ones when none are
// given) gets a sentence that says it is too complex to check; a cancelled check throws
// TCancelled. Given the tree, the check parses what else it reads (a new page's text) without
// limits, as the tree was.
std::optional<std::string> CheckPage(const TBuiltPage& page);
std::optional<std::string> CheckPage(const TBuiltPage& page, const TParseLimits& limits);
std::optional<std::string> CheckPage(const TBuiltPage& page, const THtmlTree& tree);

// The page as the user edited it in its box, with the parts it was built from where they are
// still as built: everything between the first and the last byte that differ is one Edited part.
// Both pages are UTF-8, the built one converted from Windows-1252 if it was built in that.
TBuiltPage EditedPage(const TBuiltPage& built, TTextEncoding builtEncoding, std::string edited);

}  // namespace valedix
