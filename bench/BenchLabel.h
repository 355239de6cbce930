#pragma once

#include <string>

namespace valedix::bench {

// The label that scripts/bench.sh reads to put a benchmark next to its baseline and judge it:
// "baseline=<name of the baseline benchmark>" and, if it has a target, one of
// "max_ratio=<time over the baseline's time>", "max_ms=<time in milliseconds>",
// "max_extra_mb=<megabytes over the baseline>", "max_extra_bytes=<bytes over the baseline>" or
// "equals=<count>".
inline std::string Label(const std::string& baseline, const std::string& target = "") {
  std::string label = "baseline=" + baseline;
  if (!target.empty()) label += " " + target;
  return label;
}

}  // namespace valedix::bench
