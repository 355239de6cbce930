#!/usr/bin/env bash
# Runs a command on an Xvfb display of its own and ends the Wine session afterwards, so that the
# next test's programs meet a Wine that knows its display:
#   on-display.sh <command> [arguments...]
set -uo pipefail
xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$@"
status=$?
wineserver -k 2>/dev/null
exit $status
