#!/usr/bin/env bash
# The files that put Valedix into a desktop's menu and software centre, laid out by
# `cmake --install` as a package would lay them out: accepted by the desktop's own validators, and
# pointing at each other - the menu entry at the program and its icon, the metainfo at the entry.
#   desktop-files-test.sh <build-folder> <stage-folder> <app-id> <version> <MAINICON.png>
set -euo pipefail
build="$1" stage="$2" appId="$3" version="$4" mainIcon="$5"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for tool in desktop-file-validate appstreamcli xmllint file; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"
desktop="$usr/share/applications/$appId.desktop"
metainfo="$usr/share/metainfo/$appId.metainfo.xml"
for file in "$desktop" "$metainfo"; do
  [ -f "$file" ] || { echo "FAIL: not installed: ${file#"$stage"}" >&2; exit 1; }
done

# The validator passes entries with errors "that will be fatal in the future", and warnings; so
# anything it says fails the test.
report=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"

# validate-tree also checks that the launchable's menu entry is installed beside the metainfo. The
# placeholder domain's ".example" is not a top-level domain the validator knows; that is all it
# may find, beyond pedantic hints.
appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$stage" ||
  fail "appstreamcli validate-tree found problems (above)"

entry() { sed -n "s/^$1=//p" "$desktop"; }
program=$(entry Exec)
[ -x "$usr/bin/$program" ] || fail "Exec=$program: no such program in /usr/bin"
[ "$(entry StartupWMClass)" = "$program" ] ||
  fail "StartupWMClass must be the program's file name, which Qt gives its windows as their class"

icon=$(entry Icon)
[ "$icon" = valedix ] || fail "Icon=$icon, expected valedix"
hicolor="$usr/share/icons/hicolor"
cmp -s "$mainIcon" "$hicolor/32x32/apps/$icon.png" ||
  fail "the 32 x 32 icon is not the window icon MAINICON.png"
# Software centres want at least 64 x 64, and show 128 x 128 where they can.
for size in 16 24 32 48 64 128 256; do
  picture="$hicolor/${size}x${size}/apps/$icon.png"
  if [ ! -f "$picture" ]; then
    fail "no ${size}x${size} icon"
  elif ! file -b "$picture" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA"; then
    fail "${size}x${size} icon is $(file -b "$picture")"
  fi
done
stray=$(find "$hicolor" -type f ! -path "*/apps/$icon.png")
[ -z "$stray" ] || fail "unexpected files in the icon theme: $stray"

value() { xmllint --xpath "string($1)" "$metainfo"; }
[ "$(value /component/launchable)" = "$appId.desktop" ] || fail "metainfo launchable is not $appId.desktop"
[ "$(value /component/provides/binary)" = "$program" ] || fail "metainfo provides no binary $program"
[ "$(value /component/releases/release[1]/@version)" = "$version" ] ||
  fail "metainfo's newest release is not $version"
[ -n "$(value /component/screenshots/screenshot/caption)" ] || fail "the screenshot has no caption"
homepage=$(value '/component/url[@type="homepage"]')
case "$homepage" in
  https://* | http://*) ;;
  *) fail "metainfo homepage '$homepage' is not a web address (was the product site filled in?)" ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "menu entry, icons and metainfo are valid and agree"
