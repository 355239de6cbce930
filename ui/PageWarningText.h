#pragma once

#include <QString>

#include "core/PageCheck.h"

namespace valedix {

// What the page check found (core/PageCheck.h) as the one sentence that the window shows above
// the finished page, in the user's language. Each finding has whole sentences of its own, one for
// each box it can come from, so that a translation never fits a box's name into a sentence. Only
// what is no word of any language is filled in (a tag's name, an id, a script's name), and the
// reason the parse gave for stopping (TTooComplex, which words it in English).
QString PageWarningText(const TPageWarning& warning);

}  // namespace valedix
