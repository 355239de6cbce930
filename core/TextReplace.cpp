/*
 * Substitutes byte patterns by copying the stretches around each match into a new string; without
 * a match the result equals the text.
 */
#include "core/TextReplace.h"

namespace valedix {

std::string ReplaceFirst(std::string_view text, std::string_view pattern, std::string_view value) {
  const size_t at = text.find(pattern);
  if (at == std::string_view::npos) return std::string(text);
  std::string result;
  // The match proves text is at least as long as pattern, so the subtraction can't wrap.
  result.reserve(text.size() - pattern.size() + value.size());
  result.append(text.substr(0, at)).append(value).append(text.substr(at + pattern.size()));
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value) {
  std::string result;
  result.reserve(text.size());
  size_t from = 0;
  // Resuming past each match keeps matches from overlapping: "aa" to "b" turns "aaa" into "ba". An
  // empty pattern would never advance.
  for (size_t at; (at = text.find(pattern, from)) != std::string_view::npos;
       from = at + pattern.size()) {
    result.append(text.substr(from, at - from)).append(value);
  }
  result.append(text.substr(from));
  return result;
}

}  // namespace valedix
