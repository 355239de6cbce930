#!/usr/bin/env bash
# Runs the Windows save's checks (SaveFileBytesWineTest.exe, built with mingw-w64) under Wine, in a
# Wine prefix of its own. Run by root, it runs them as nobody: Wine lets root write a read-only
# file, as Windows lets no one.
set -euo pipefail
exe="${1:-}"
if [ -z "$exe" ] || [ ! -f "$exe" ]; then
  echo "skipped: the checks need x86_64-w64-mingw32-g++-posix to be built (scripts/install-deps.sh --tests)"
  exit 77
fi
if ! command -v wine >/dev/null 2>&1; then
  echo "skipped: wine is not installed (scripts/install-deps.sh --tests)"
  exit 77
fi
work="$(dirname "$exe")/wine"
mkdir -p "$work"
cp "$exe" "$work/"
run=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$work"
  # nobody must reach the folder on the way.
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cd "$work"
exec "${run[@]}" env HOME="$work" WINEPREFIX="$work/prefix" WINEDEBUG=-all \
  wine "./$(basename "$exe")"
