#!/usr/bin/env bash
# Builds the page assembly fuzzer and the multi-line box fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build of their own (build/fuzz), checks each one's committed
# corpus, then fuzzes each from it for a bounded time: ./tests/fuzz/run.sh [seconds [seed]],
# 30 seconds by default, for each, from a random seed unless one is given (CI gives one).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-30}"
seed="${2:-0}"

scripts/install-deps.sh --tests
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVALEDIX_SANITIZE=ON -DVALEDIX_FUZZ=ON -DVALEDIX_FUZZ_SECONDS="$seconds" \
  -DVALEDIX_FUZZ_SEED="$seed"
cmake --build build/fuzz --target PageFuzzer MemoFuzzer
# The parser and page-file fuzzers, checked and fuzzed alike.
cmake --build build/fuzz --target HtmlFuzzer PageFileFuzzer
ctest --test-dir build/fuzz -L fuzz --output-on-failure
