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
// have the in-page message box.
TPageInputs RandomPageInputs(std::mt19937_64& random);

}  // namespace valedix::test
