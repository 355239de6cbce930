#!/usr/bin/env bash
# The Debian package as a user gets it from scripts/package.sh: a release build holding the
# program and its desktop files, depending on the libraries the program really links and on its
# fonts, with a changelog and a manual page, that Debian's lintian passes without an error or a
# warning; installed with dpkg, it starts into its window on a real X server; removed, it leaves
# nothing behind.
#   deb-test.sh <source-folder> <work-folder> <app-id> <version> <product-site> [<c++ compiler>]
# Installing needs root: without it the package is still built and checked, and the test reports
# itself skipped (exit code 77).
set -euo pipefail
source="$1" work="$2" appId="$3" version="$4" site="$5" compiler="${6:-}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-deb dpkg-shlibdeps lintian readelf Xvfb xdotool xprop xwininfo import identify fc-match; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh)"
done

installed=false
programPid=""
xvfbPid=""
cleanUp() {
  [ -z "$programPid" ] || kill -KILL "$programPid" 2>/dev/null || true
  [ -z "$xvfbPid" ] || kill -TERM "$xvfbPid" 2>/dev/null || true
  if $installed; then
    echo "cleaning up: purging the test's valedix package"
    dpkg -P valedix >/dev/null 2>&1 || true
  fi
}
trap cleanUp EXIT

mkdir -p "$work"

# --- Build the package ---------------------------------------------------------------------------
options=(-DVALEDIX_PRODUCT_SITE="$site")
[ -z "$compiler" ] || options+=(-DCMAKE_CXX_COMPILER="$compiler")
"$source/scripts/package.sh" "$work/build" "${options[@]}" >"$work/package.log" 2>&1 ||
  { tail -n 40 "$work/package.log"; fail "scripts/package.sh failed (log: $work/package.log)"; }
deb=$(tail -n 1 "$work/package.log")
[ -f "$deb" ] || fail "scripts/package.sh named no package: $deb"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "valedix_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb")"
echo "built $deb"

# --- Contents ------------------------------------------------------------------------------------
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./|/|')
echo "files:"
printf '  %s\n' $files
expected=(
  /usr/bin/valedix
  "/usr/share/applications/$appId.desktop"
  "/usr/share/metainfo/$appId.metainfo.xml"
  /usr/share/icons/hicolor/32x32/apps/valedix.png
  /usr/share/icons/hicolor/256x256/apps/valedix.png
  /usr/share/doc/valedix/copyright
  /usr/share/doc/valedix/changelog.gz
  /usr/share/man/man1/valedix.1.gz
)
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done
outside=$(grep -v '^/usr/\(bin\|share/\(applications\|metainfo\|icons/hicolor\|doc/valedix\|man/man1\)\)/' <<<"$files" || true)
[ -z "$outside" ] || fail "the package installs files outside its places: $outside"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/valedix$' <<<"$listing" ||
  fail "/usr/bin/valedix is not an executable owned by root"

# The packaged program is the release build: stripped, and without the tests' sanitizers.
rm -rf "$work/root"
dpkg-deb -x "$deb" "$work/root"
needed=$(readelf -d "$work/root/usr/bin/valedix" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
! grep -q 'asan\|ubsan' <<<"$needed" || fail "the packaged program is a sanitizer build: $needed"
[ -z "$(readelf -S "$work/root/usr/bin/valedix" | grep -E '\.(symtab|debug_info)')" ] ||
  fail "the packaged program is not stripped"

# --- Control fields ------------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g')
# From dpkg-shlibdeps, which reads the libraries the program links; the fonts are named by hand.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libstdc++6 libc6 fonts-liberation2; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done
[ "$(field Package)" = valedix ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Homepage)" = "$site" ] || fail "Homepage is $(field Homepage), the product site $site"
[ "$(field Section)" = web ] || fail "Section is $(field Section)"
field Maintainer | grep -q '^[^<]\+ <[^@>]\+@[^>]\+>$' || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "wizard that adds an exit pop-up to a sales page" ] ||
  fail "the description's synopsis is '$(head -n 1 <<<"$description")'"
long=$(awk 'length > 80' <<<"$description")
[ -z "$long" ] || fail "description lines longer than 80 characters: $long"

# --- Debian's checker ----------------------------------------------------------------------------
# Errors and warnings fail; informational tags are shown and pass. The package carries no
# overrides, so nothing is silenced.
! grep -q '/usr/share/lintian/overrides/' <<<"$files" || fail "the package overrides lintian tags"
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) ||
  { echo "$report"; fail "lintian reports errors or warnings (above)"; }
echo "lintian: no error and no warning"
grep -v 'running with root privileges' <<<"$report" | sed 's/^/  /' || true

# --- Install, start, remove ----------------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the package is built and checked; installing, starting and removing it needs root"
  exit 77
fi
status=$(dpkg-query -W -f='${db:Status-Status}' valedix 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  echo "SKIP: a valedix package is already on this machine ($status); the test leaves it alone"
  exit 77
fi
[ ! -e /usr/bin/valedix ] || { echo "SKIP: /usr/bin/valedix exists outside any package"; exit 77; }

installed=true
timeout 300 dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
[ "$(dpkg-query -W -f='${db:Status-Status} ${Version}' valedix)" = "installed $version" ] ||
  fail "dpkg does not report valedix $version installed"
for file in $files; do
  [ -f "$file" ] || fail "installed, yet $file is missing"
done
[ "$(command -v valedix)" = /usr/bin/valedix ] || fail "valedix is not found on the PATH"
echo "installed"

# The designed sizes assume Arial's metrics; fonts-liberation2 brings the metric twin.
fc-match -f '%{family}\n' Arial | grep -q 'Liberation Sans' ||
  fail "Arial is not served by Liberation Sans: $(fc-match Arial)"

# Our own X server, on the first free display, so that nothing of the machine's is touched.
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

# Started as the menu starts it: by its name, with no Qt platform chosen for it.
(cd / && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY valedix) >"$work/valedix.log" 2>&1 &
programPid=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Valedix$' 2>/dev/null || true)
  [ -n "$window" ] && break
  kill -0 "$programPid" 2>/dev/null || { cat "$work/valedix.log"; fail "valedix ended before showing a window"; }
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/valedix.log"; fail "no window titled Valedix within 20 seconds"; }
[ "$(wc -l <<<"$window")" -eq 1 ] || fail "more than one window titled Valedix: $window"
properties=$(xprop -id "$window" WM_NAME _NET_WM_NAME WM_CLASS WM_NORMAL_HINTS)
echo "$properties"
grep -qx '_NET_WM_NAME(UTF8_STRING) = "Valedix"' <<<"$properties" || fail "window title is not Valedix"
# The menu entry's StartupWMClass is how a desktop ties this window to the entry.
grep -qx 'WM_CLASS(STRING) = "valedix", "valedix"' <<<"$properties" || fail "window class is not valedix"
# The window cannot be resized: its smallest and largest sizes are the designed client area.
grep -q 'minimum size: 729 by 503' <<<"$properties" && grep -q 'maximum size: 729 by 503' <<<"$properties" ||
  fail "the window's size limits are not 729 x 503"
geometry=$(xwininfo -id "$window")
grep -q 'Width: 729$' <<<"$geometry" && grep -q 'Height: 503$' <<<"$geometry" ||
  fail "the window is not 729 x 503: $geometry"

# It draws itself (background tile, panel, banner) rather than staying one flat colour. The picture
# is also the screenshot the metainfo shows.
screenshot="$work/valedix-step-1.png"
colours=0
for _ in $(seq 50); do
  if import -window "$window" "$screenshot" 2>/dev/null; then
    colours=$(identify -format '%k' "$screenshot")
    [ "$colours" -gt 1000 ] && break
  fi
  sleep 0.1
done
[ "$colours" -gt 1000 ] || fail "the window shows only $colours colours: it did not draw itself"
kill -0 "$programPid" 2>/dev/null || fail "valedix ended after showing its window"
echo "window: $window, 729 x 503, $colours colours; screenshot $screenshot"
kill -TERM "$programPid"
wait "$programPid" 2>/dev/null || true
programPid=""

# --- Remove --------------------------------------------------------------------------------------
timeout 300 dpkg -r valedix >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
timeout 300 dpkg -P valedix >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -P failed"; }
installed=false
status=$(dpkg-query -W -f='${db:Status-Status}' valedix 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after removal dpkg reports valedix $status"
for file in $files; do
  [ ! -e "$file" ] || fail "removed, yet $file is still there"
done
echo "removed: the package built, installed, started into its window and left no file behind"
