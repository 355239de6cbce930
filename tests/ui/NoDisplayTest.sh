#!/bin/sh
# Started with no display, the program says so in one line and fails instead of crashing.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
echo "status $status, output: $output"
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] && [ "$lines" -eq 1 ] && printf '%s' "$output" | grep -q display
