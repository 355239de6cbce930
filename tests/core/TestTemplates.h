#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/Templates.h"

namespace valedix::test {

// The built-in templates, less the ones named missing, which fail as an absent resource does.
inline TemplateSource TemplatesWithout(std::set<std::string, std::less<>> missing) {
  return [missing = std::move(missing)](std::string_view name) {
    if (missing.contains(name)) throw Error("Resource " + std::string(name) + " not found");
    return LoadTemplate(name);
  };
}

// Splits at CR LF; a text ending in CR LF ends with an empty line.
inline std::vector<std::string> SplitCrLf(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string_view::npos; from = at + 2) {
    lines.emplace_back(text.substr(from, at - from));
  }
  lines.emplace_back(text.substr(from));
  return lines;
}

}  // namespace valedix::test
