#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace valedix {

// Returns a fresh copy of the built-in template of that name, byte for byte.
// Throws Error "Resource <name> not found" for a name that is not built in.
std::string LoadTemplate(std::string_view name);

// Where page assembly takes its templates from; LoadTemplate in the program, a stand-in in tests
// that need a template to be missing.
using TemplateSource = std::function<std::string(std::string_view name)>;

}  // namespace valedix
