#!/bin/sh
# The windows' titles as the X server has them: the main window "Valedix", the About box "About",
# the save dialog "Save As", each with nothing appended.
# Usage: WindowTitlesTest.sh <valedix>; run under xvfb-run.
program=$1
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
fail() { echo "$1"; exit 1; }
# Waits for a window whose name begins with the title, prints its id, and fails unless the name
# the desktop shows (_NET_WM_NAME, where Qt appends anything it appends) is the title exactly.
window() {
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  shown=$(xprop -id "$id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  [ "$shown" = "$1" ] || { echo "window \"$1\" is shown as \"$shown\"" >&2; return 1; }
  echo "$id"
}

main=$(window Valedix) || true
[ -n "$main" ] || fail "no window titled exactly \"Valedix\""

# "About" at (464, 12), 85 x 25 in the window.
xdotool mousemove --window "$main" 506 24 click 1
about=$(window About) || true
[ -n "$about" ] || fail "no window titled exactly \"About\""
xdotool key --window "$about" Return
sleep 0.5

# Next four times, at (638, 456), 75 x 25; then "Save to HTM file..." on the step-5 panel.
for i in 1 2 3 4; do xdotool mousemove --window "$main" 675 468 click 1; sleep 0.2; done
xdotool mousemove --window "$main" 424 428 click 1
dialog=$(window "Save As") || true
[ -n "$dialog" ] || fail "no window titled exactly \"Save As\""
echo "titles: Valedix, About, Save As"
