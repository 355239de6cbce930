#!/usr/bin/env bash
# The window as a screen reader gets it: Valedix started on an X server of its own with Qt's
# accessibility always on, on a session bus of its own, and its accessible tree read through
# AT-SPI by accessible-tree.py, step by step and in the About box. A screenshot of each step is
# left in the work folder.
#   AccessibilityTest.sh <valedix> <walker .py> <work folder> [the walker's own arguments]
# The walker is accessible-tree.py, or another that reads the window over AT-SPI the same way.
set -euo pipefail
program="$1" walker="$2" work="$3"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in Xvfb dbus-launch import /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --tests)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  fail "the AT-SPI bus is not installed (at-spi2-core)"

rm -rf "$work"
mkdir -p "$work"
programPid="" xvfbPid="" busPid=""
cleanUp() {
  [ -z "$programPid" ] || kill -TERM "$programPid" 2>/dev/null || true
  # The accessibility bus and its registry were started by this bus and end with it.
  [ -z "$busPid" ] || kill -TERM "$busPid" 2>/dev/null || true
  [ -z "$xvfbPid" ] || kill -TERM "$xvfbPid" 2>/dev/null || true
}
trap cleanUp EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfbPid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfbPid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n 1 "$work/display")"

# A private session bus, so that the machine's own desktop session is never touched.
eval "$(dbus-launch --sh-syntax)"
busPid="$DBUS_SESSION_BUS_PID"
export DBUS_SESSION_BUS_ADDRESS

# The settings folders of the session are the test's own.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" \
  >"$work/valedix.log" 2>&1 &
programPid=$!

status=0
timeout 120 /usr/bin/python3 "$walker" "$(basename "$program")" "$work" "${@:4}" || status=$?
kill -0 "$programPid" 2>/dev/null || { cat "$work/valedix.log"; fail "valedix ended during the test"; }
[ "$status" -eq 0 ] || { cat "$work/valedix.log"; exit 1; }
