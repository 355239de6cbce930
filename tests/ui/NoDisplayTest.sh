#!/bin/sh
# Started with no display, or with one where no X server answers, the program says so in one line
# and fails instead of crashing.
program=$1
failed=0
check() {
  name=$1
  shift
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
  status=$?
  lines=$(printf '%s\n' "$output" | wc -l)
  echo "$name: status $status, output: $output"
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$output" | grep -q display; then
    echo "$name: expected one line about the display and exit status 2"
    failed=1
  fi
}
check "no DISPLAY" -u DISPLAY
# A display number that no server on this machine uses.
check "no X server" DISPLAY=:97
exit $failed
