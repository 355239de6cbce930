#pragma once

#include <QString>

#include "core/PageCheck.h"

namespace valedix {

// What the page check found (core/PageCheck.h) as the one sentence that the window shows above
// the finished page, in the user's language. Each finding has whole sentences of its own, one for
// each box it can come from, so that a translation never fits a box's name into a sentence. Only
// what is no word of any language is filled in (a tag's name, an id, a script's name, a number).
QString PageWarningText(const TPageWarning& warning);

// The limit a parse reached, as a number in the program's language: the depth, the MiB, or the
// seconds with their tenth.
QString LimitAmountText(const TLimitReached& reached);

}  // namespace valedix
