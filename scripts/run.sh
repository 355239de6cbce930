#!/usr/bin/env bash
# Installs what is missing, builds Valedix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALEDIX_BUILD_BENCH=OFF
cmake --build build/app --target valedix
exec build/app/ui/valedix "$@"
