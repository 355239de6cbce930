#!/usr/bin/env bash
# Builds the page assembly fuzzer with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# a build of its own (build/fuzz), checks the committed corpus, then fuzzes from it for a
# bounded time: ./tests/fuzz/run.sh [seconds], 30 by default.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-30}"

scripts/install-deps.sh --tests
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVALEDIX_SANITIZE=ON -DVALEDIX_FUZZ=ON -DVALEDIX_FUZZ_SECONDS="$seconds"
cmake --build build/fuzz --target PageFuzzer
ctest --test-dir build/fuzz -L fuzz --output-on-failure
