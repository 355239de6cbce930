# Sourced by the Windows installer tests: an Xvfb display of their own, a Wine prefix of their own,
# and the installed program's window.
#   wine_session <work folder> <wine-run>   starts both; everything ends with the calling script

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
stop() {
  echo "FAIL: $*" >&2
  exit 1
}

wine_session() {
  work=$1 wine_run=$2
  for tool in Xvfb xdotool xclip import identify; do
    command -v "$tool" >/dev/null || stop "$tool is missing (scripts/install-deps.sh --windows)"
  done
  rm -rf "$work" && mkdir -p "$work"
  export VALEDIX_WINE_PREFIX=$work/prefix
  export WINEPREFIX=$VALEDIX_WINE_PREFIX
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  trap 'kill "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || stop "Xvfb gave no display number: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  # The prefix is made now, so that the first program does not wait for it.
  "$wine_run" cmd /c exit 0 || stop "Wine cannot start in $WINEPREFIX"
}

# The Windows path of a file of this machine, and back.
windows_path() { echo "Z:${1//\//\\}"; }
unix_path() { winepath -u "$1" 2>/dev/null; }

# Installs silently and waits for the installer and everything it started to end.
install_silently() {
  "$wine_run" "$1" /S || stop "the installer failed"
  wineserver -w
}

# wait_for_window <title> <pid>: prints the one visible window with that title.
wait_for_window() {
  local title=$1 pid=$2 window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$window" ] && echo "$window"
}

# screenshot <window> <file>: once the window has drawn itself (many colours, not one).
screenshot() {
  local colours=0
  for _ in $(seq 50); do
    if import -window "$1" "$2" 2>/dev/null; then
      colours=$(identify -format '%k' "$2")
      [ "$colours" -gt 500 ] && return 0
    fi
    sleep 0.1
  done
  fail "$2: the window shows only $colours colours"
}

# A value of the installer's "Apps & features" entry.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Valedix'
registry_value() {
  "$wine_run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
