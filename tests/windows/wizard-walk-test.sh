#!/usr/bin/env bash
# The installed Windows program under Wine, driven on an Xvfb display as a user would drive it:
# the five steps with mouse clicks and typing, the body pasted from the clipboard (with characters
# of the Windows-1252 code page beyond ASCII, which xdotool cannot type into Wine), and the page
# saved through Windows' own save dialog. The Linux program walks the same steps; both saved
# pages must be the same bytes. Screenshots of every step, filled in, are left in the work folder.
#   wizard-walk-test.sh <setup.exe> <Linux valedix> <work> <wine-run>
set -euo pipefail
setup=$1 linux_program=$2
source "$(dirname "$0")/wine-session.sh"
wine_session "$3" "$4"

# The main window's controls, in its client area as designed.
dialog_text=(200 210) sales_page_title=(220 243) paste_button=(214 116) next_button=(675 468)
save_button=(424 428)

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.5; }
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }

# walk <name> <saved file as the program names it> <saved file here> <program and arguments...>
walk() {
  local name=$1 typed_path=$2 saved=$3 before dialog="" size=-1
  shift 3
  (cd / && exec "$@") >"$work/$name.log" 2>&1 &
  pid=$!
  window=$(wait_for_window Valedix "$pid") || stop "$name: no window: $(cat "$work/$name.log")"
  click "${dialog_text[@]}"
  xdotool type --delay 20 'Wait! Before you go'
  xdotool key Return
  xdotool type --delay 20 'take 20 percent off today.'
  screenshot "$window" "$work/$name-step-1.png"
  click "${next_button[@]}"
  click "${sales_page_title[@]}"
  xdotool type --delay 20 'Spring sale'
  screenshot "$window" "$work/$name-step-2.png"
  click "${next_button[@]}"
  printf '%s\n' '<h1>Caf&eacute; ‘Amélie’ – spring sale</h1>' '<p>All prices 20 € off… “today”.</p>' |
    xclip -selection clipboard -i >/dev/null 2>&1
  click "${paste_button[@]}"
  screenshot "$window" "$work/$name-step-3.png"
  click "${next_button[@]}"
  screenshot "$window" "$work/$name-step-4.png"
  click "${next_button[@]}"
  screenshot "$window" "$work/$name-step-5.png"

  before=$(visible_windows)
  click "${save_button[@]}"
  for _ in $(seq 150); do
    dialog=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || stop "$name: no save dialog"
  sleep 1
  import -window root "$work/$name-save-dialog.png"
  xdotool type --delay 20 "$typed_path"
  xdotool key Return
  for _ in $(seq 100); do
    if [ -s "$saved" ] && [ "$(stat -c %s "$saved")" = "$size" ]; then break; fi
    [ -e "$saved" ] && size=$(stat -c %s "$saved")
    sleep 0.3
  done
  [ -s "$saved" ] || stop "$name: nothing saved to $saved"
  kill "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

walk linux "$work/linux.htm" "$work/linux.htm" env -u QT_QPA_PLATFORM "$linux_program"

install_silently "$(windows_path "$setup")"
location=$(registry_value InstallLocation)
[ -n "$location" ] || stop "the installer registered no InstallLocation"
walk wine "$(windows_path "$work/wine.htm")" "$work/wine.htm" "$wine_run" "$location\\valedix.exe"

# The walk reached every box: the page holds what was typed and pasted, in Windows-1252.
for text in 'Wait! Before you go' 'Spring sale' "$(printf '20 \x80 off\x85 \x93today\x94')"; do
  grep -qaF "$text" "$work/linux.htm" || fail "the Linux page lacks '$text'"
done
cmp "$work/linux.htm" "$work/wine.htm" ||
  fail "the page saved under Wine differs from the Linux program's: $(cmp -l "$work/linux.htm" "$work/wine.htm" | head -5)"

[ "$failures" -eq 0 ] || exit 1
echo "both programs saved the same $(stat -c %s "$work/wine.htm") bytes; screenshots in $work"
