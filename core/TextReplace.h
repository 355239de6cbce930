#pragma once

#include <string>
#include <string_view>

namespace valedix {

// Exact, case-sensitive byte substitution. The inserted value is never searched again.
// The pattern must not be empty.
std::string ReplaceFirst(std::string_view text, std::string_view pattern, std::string_view value);
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value);

}  // namespace valedix
