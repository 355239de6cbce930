#!/usr/bin/env bash
# The installer and the portable zip as a user gets them, under Wine on an Xvfb display: the
# installer installs silently for this user, with a Start-menu entry and the "Apps & features"
# entry that the version resource describes; the program starts from where it was installed and
# from the unpacked zip; the silent uninstaller takes away everything the installer put down. The
# installer speaks the language of the user's Windows: English here, and German under a German
# locale.
#   installer-test.sh <setup.exe> <portable.zip> <ready-to-run folder> <valedix.rc> <work> <wine-run>
set -euo pipefail
setup=$1 portable=$2 dist=$3 resources=$4
source "$(dirname "$0")/wine-session.sh"
# Wine's Windows has the locale of the programs' environment: English for the test as a whole,
# whatever the caller's.
export LC_ALL=C.UTF-8
unset LANGUAGE
german=de_DE.UTF-8
locale -a | grep -qx 'de_DE\.utf8' || stop "no $german locale (scripts/install-deps.sh --windows)"
wine_session "$5" "$6"

resource_value() { sed -n "s/^ *VALUE \"$1\", \"\\(.*\\)\"$/\\1/p" "$resources"; }
# The files of a folder, one relative path a line.
files_of() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }

# What a shortcut says of the program, as the tooltip of its Start-menu entry, is what the Linux
# menu entry says: the comment in the installer's language.
desktop_entry=$(dirname "$0")/../../packaging/linux/example.valedix.Valedix.desktop
comment() { sed -n "s/^Comment${1:-}=//p" "$desktop_entry"; }
# A .lnk file's description is its first string, after the header (76 bytes, with the flags at
# byte 20) and, as the flags say, its item list and its link information; Wine counts the
# string's closing NUL in.
number_at() { od -An -t "u$3" -j "$2" -N "$3" "$1" | tr -d ' '; }
shortcut_description() {
  local link=$1 flags offset=76
  flags=$(number_at "$link" 20 4)
  if ((flags & 0x01)); then offset=$((offset + 2 + $(number_at "$link" $offset 2))); fi
  if ((flags & 0x02)); then offset=$((offset + $(number_at "$link" $offset 4))); fi
  ((flags & 0x04)) || return 0
  ((flags & 0x80)) || stop "$link holds its strings in an ANSI code page, not in Unicode"
  tail -c +$((offset + 3)) "$link" | head -c $(($(number_at "$link" $offset 2) * 2)) |
    iconv -f UTF-16LE -t UTF-8 | tr -d '\000'
}
# says <shortcut> <comment>
says() {
  local description
  [ -n "$2" ] || stop "the menu entry $desktop_entry has no comment for that language"
  description=$(shortcut_description "$1")
  [ "$description" = "$2" ] || fail "${1##*/} says '$description', not '$2'"
}

# starts_from <folder> <screenshot>: the program in that folder shows its window there.
starts_from() {
  local program pid window
  program=$(windows_path "$1/valedix.exe")
  (cd / && exec "$wine_run" "$program") >"$work/program.log" 2>&1 &
  pid=$!
  if window=$(wait_for_window Valedix "$pid"); then
    screenshot "$window" "$2"
    echo "started from $1; screenshot $2"
  else
    fail "valedix.exe in $1 showed no window: $(cat "$work/program.log")"
  fi
  wineserver -k 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

install_silently "$(windows_path "$setup")"
location=$(registry_value InstallLocation)
[ -n "$location" ] || stop "the installer registered no InstallLocation under $key"
installed=$(unix_path "$location")
[ -d "$installed" ] || stop "the install folder $location is missing"
case "$location" in
  *'\AppData\Local\Programs\Valedix') ;;
  *) fail "installed to $location, not into the user's own programs folder" ;;
esac
diff <( (files_of "$dist"; echo uninstall.exe) | sort) <(files_of "$installed") ||
  fail "the install folder does not hold exactly the ready-to-run folder and the uninstaller"
while read -r file; do
  cmp -s "$dist/$file" "$installed/$file" || fail "$file differs from the ready-to-run folder"
done < <(files_of "$dist")

appdata=$(unix_path "$("$wine_run" cmd /c echo %APPDATA% | tr -d '\r')")
desktop=$(unix_path "$("$wine_run" cmd /c echo %USERPROFILE%\\Desktop | tr -d '\r')")
menu_entry="$appdata/Microsoft/Windows/Start Menu/Programs/Valedix.lnk"
if [ -f "$menu_entry" ]; then
  says "$menu_entry" "$(comment)"
else
  fail "no Start-menu entry $menu_entry"
fi
[ ! -e "$desktop/Valedix.lnk" ] || fail "a silent install made the optional desktop shortcut"

version=$(resource_value ProductVersion) publisher=$(resource_value CompanyName)
for expected in "DisplayName=Valedix" "DisplayVersion=$version" "Publisher=$publisher" \
  "DisplayIcon=$location\\valedix.exe,0" "UninstallString=\"$location\\uninstall.exe\"" \
  "QuietUninstallString=\"$location\\uninstall.exe\" /S"; do
  name=${expected%%=*}
  actual=$(registry_value "$name")
  [ "$actual" = "${expected#*=}" ] || fail "$name is '$actual', not '${expected#*=}'"
done
echo "installed to $location, version $version by $publisher"

starts_from "$installed" "$work/installed.png"

# What the program makes for itself as it is used: the browser preview, its settings and the work
# it keeps between runs; the uninstaller takes them too.
localappdata=$(unix_path "$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
made=("$localappdata/cache/valedix/preview.htm" "$appdata/Valedix/Valedix.ini"
  "$appdata/Valedix/KeptWork.dat")
for file in "${made[@]}"; do mkdir -p "$(dirname "$file")" && echo made >"$file"; done

# The uninstaller copies itself away to delete itself; wineserver -w waits for that copy too.
"$wine_run" "$location\\uninstall.exe" /S || fail "the uninstaller failed"
wineserver -w
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head)"
for file in "${made[@]}"; do [ ! -e "$file" ] || fail "the program's $file is left behind"; done
[ ! -e "$appdata/Valedix" ] || fail "the settings folder $appdata/Valedix is left behind"
[ ! -e "$menu_entry" ] || fail "the Start-menu entry is left behind"
[ -z "$(registry_value DisplayName)" ] || fail "$key is left behind"
echo "uninstalled"

# Under a German Windows, the installer and its Start-menu entry speak German.
LC_ALL=$german install_silently "$(windows_path "$setup")"
if [ -f "$menu_entry" ]; then
  says "$menu_entry" "$(comment '\[de\]')"
  echo "in German: $(shortcut_description "$menu_entry")"
else
  fail "the German install made no Start-menu entry $menu_entry"
fi
LC_ALL=$german "$wine_run" "$location\\uninstall.exe" /S || fail "the German uninstaller failed"
wineserver -w
[ ! -e "$menu_entry" ] || fail "the German uninstaller left the Start-menu entry behind"

# The portable zip holds the same folder, and the program runs from it where it is unpacked.
unzip -q "$portable" -d "$work/portable"
diff <(files_of "$dist") <(files_of "$work/portable/Valedix") ||
  fail "the zip does not hold exactly the ready-to-run folder"
starts_from "$work/portable/Valedix" "$work/portable.png"

[ "$failures" -eq 0 ] || exit 1
echo "installer and portable zip work under Wine"
