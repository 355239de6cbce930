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
run=()
if [ "$(id -u)" -eq 0 ]; then
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # nobody must reach the folder on the way; a checkout under a folder that only its owner may
  # enter (a clone into a 0700 home) leaves it out, and the checks run in a folder of their own.
  if ! "${run[@]}" test -x "$(dirname "$exe")"; then
    work="$(mktemp -d "${TMPDIR:-/tmp}/valedix-wine.XXXXXX")"
    # Wine's server outlives the checks and writes the prefix as it ends: waited for first.
    trap '"${run[@]}" env WINEPREFIX="$work/prefix" wineserver -w 2>/dev/null; rm -rf "$work"' EXIT
    if ! "${run[@]}" test -x "$(dirname "$work")"; then
      echo "skipped: nobody cannot enter $(dirname "$exe") nor $(dirname "$work")"
      exit 77
    fi
  fi
fi
mkdir -p "$work"
cp "$exe" "$work/"
[ "${#run[@]}" -eq 0 ] || chown -R nobody:nogroup "$work"
cd "$work"
# Not exec'd: a folder of its own is removed afterwards.
"${run[@]}" env HOME="$work" WINEPREFIX="$work/prefix" WINEDEBUG=-all \
  wine "./$(basename "$exe")"
