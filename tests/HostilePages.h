#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace valedix::test {

// Pages made to be hard on a parser and on the page check: each is a pattern repeated to about
// `size` bytes. The table of hostile inputs (tests/core/HostilePageTest.cpp) and the benchmark
// (bench/HostilePageBench.cpp) make them here.
struct THostilePage {
  const char* name;
  std::string (*make)(size_t size);
};

inline std::string Repeated(std::string_view pattern, size_t size) {
  std::string text;
  text.reserve(size + pattern.size());
  while (text.size() < size) text.append(pattern);
  return text;
}

inline std::string Numbered(std::string_view before, std::string_view after, size_t size) {
  std::string text;
  text.reserve(size + 64);
  for (size_t n = 0; text.size() < size; ++n) {
    text.append(before).append(std::to_string(n)).append(after);
  }
  return text;
}

// The pathological bodies: deep nesting, formatting elements reopened into millions of nodes,
// the parser's own slow paths (nested lists, one tag with a great many attributes), and the page
// check's (<noscript> elements nested).
inline const std::vector<THostilePage>& HostileBodies() {
  static const std::vector<THostilePage> bodies{
      {"nested tables", [](size_t size) { return Repeated("<table><tr><td>", size); }},
      {"nested divs", [](size_t size) { return Repeated("<div>", size); }},
      {"formatting reopened", [](size_t size) { return Numbered("<b id=", "><p>x", size); }},
      {"nested lists", [](size_t size) { return Repeated("<ul><li>", size); }},
      {"attributes on one tag",
       [](size_t size) { return "<p " + Numbered("a", "=1 ", size) + ">x</p>"; }},
      {"nested noscript", [](size_t size) { return Repeated("<noscript>", size); }},
  };
  return bodies;
}

}  // namespace valedix::test
