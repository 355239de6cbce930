#pragma once

#include <QString>

#include "core/PageCheck.h"

namespace valedix {

// What the page check found (core/PageCheck.h) as the one sentence that the window shows above
// the finished page, in the user's language. Each finding has whole sentences of its own, one for
// each box it can come from, so that a translation never fits a box's name into a sentence; only
// what is not a word of any language (a tag's name, an id, a script's name, the parse's reason)
// is filled in.
QString PageWarningText(const TPageWarning& warning);

}  // namespace valedix
