#!/usr/bin/env bash
# Installs what is missing, builds Valedix for release and makes its Debian package:
#   scripts/package.sh [build-folder [cmake options...]]
# The folder defaults to build/package; the package lands in it as valedix_<version>_<arch>.deb,
# and its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/package}"
shift || true

scripts/install-deps.sh --package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DVALEDIX_BUILD_BENCH=OFF "$@"
cmake --build "$build"
rm -f "$build"/valedix_*.deb
(cd "$build" && cpack -G DEB)
(cd "$build" && ls -d "$PWD"/valedix_*.deb)
