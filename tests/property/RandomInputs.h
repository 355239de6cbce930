#pragma once

#include <cstdint>
#include <random>

#include "core/PageAssembly.h"

namespace valedix::test {

// The seed that the randomized tests start from, so that a failing case can be found again.
inline constexpr std::uint64_t kPropertySeed = 20261222;

// Random wizard inputs, for a Windows-1252 page or a UTF-8 one: any byte value in every text, or
// any UTF-8 character, with line ends, quotes, backslashes,
// markup that could end a script, and whole or broken template tokens mixed in. The preview is
// either the real one for these inputs or any text, as a user may have edited it. Half the pages
// have the in-page message box. A third are built in a frame of the sales page's own (its
// SalesPageHead): realistic ones of every kind, whole or in part, some as the page head box takes
// them from a page file, and some made hostile with elements left open, end tags and body content
// out of place, template tokens, NUL, CR-only line breaks and text that is not ASCII.
TPageInputs RandomPageInputs(std::mt19937_64& random);

}  // namespace valedix::test
