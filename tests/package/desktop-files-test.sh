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

# Besides English, its own language, Valedix speaks these; the menu entry and the software centre
# speak them too.
languages=(de fr es pt_BR it ru zh_CN ja)
only_languages() { # <what>, and the languages one a line on standard input: none beyond those
  local stray
  stray=$(sort -u | grep -vxF -f <(printf '%s\n' "${languages[@]}") | tr '\n' ' ' || true)
  [ -z "$stray" ] || fail "$1 in languages Valedix does not ship: ${stray% }"
}
# A menu entry's translated texts replace the English ones, keywords included; the name stays the
# product's.
! grep -q '^Name\[' "$desktop" || fail "the menu entry translates its Name, which is the product's"
for key in GenericName Comment Keywords; do
  english=$(entry "$key")
  for lang in "${languages[@]}"; do
    text=$(entry "$key\\[$lang\\]")
    [ -n "$text" ] || fail "the menu entry has no ${key}[$lang]"
    [ "$text" != "$english" ] || fail "${key}[$lang] is the English $key"
  done
done
sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$desktop" | only_languages "the menu entry has texts"

# A software centre reads the metainfo as AppStream's own tool turns it into a catalog: one
# description per language, put together from the paragraphs and list items of that language. An
# item left untranslated is missing there, not shown in English, so each language's description
# must have the English one's paragraphs and items.
catalog="$stage/catalog.xml"
appstreamcli convert --format=xml "$metainfo" "$catalog" >/dev/null ||
  fail "appstreamcli cannot turn the metainfo into a catalog"
in_catalog() { xmllint --xpath "$1" "$catalog"; }
shape() { # <xml:lang condition>: the description's paragraphs and its lists' items
  local d="/components/component/description[$1]"
  echo "$(in_catalog "count($d/p)") paragraphs, $(in_catalog "count($d/ol/li)") numbered and" \
    "$(in_catalog "count($d/ul/li)") other items"
}
english_shape=$(shape 'not(@xml:lang)')
summary=$(in_catalog 'string(/components/component/summary[not(@xml:lang)])')
caption=$(in_catalog 'string(//screenshot/caption[not(@xml:lang)])')
for lang in "${languages[@]}"; do
  its="@xml:lang='$lang'"
  text=$(in_catalog "string(/components/component/summary[$its])")
  [ -n "$text" ] || fail "the metainfo has no $lang summary"
  [ "$text" != "$summary" ] || fail "the $lang summary is the English one"
  text=$(in_catalog "string(//screenshot/caption[$its])")
  [ -n "$text" ] || fail "the screenshot has no $lang caption"
  [ "$text" != "$caption" ] || fail "the $lang caption of the screenshot is the English one"
  [ "$(shape "$its")" = "$english_shape" ] ||
    fail "the $lang description has $(shape "$its"), the English one $english_shape"
done
{ in_catalog '//@xml:lang' || true; } | sed 's/.*="\(.*\)"/\1/' | only_languages "the metainfo has texts"
# What it says it speaks is what it speaks: English and the languages above.
named=$(xmllint --xpath '/component/languages/lang/text()' "$metainfo" | sort | tr '\n' ' ')
[ "$named" = "$(printf '%s\n' en "${languages[@]}" | sort | tr '\n' ' ')" ] ||
  fail "the metainfo's languages are $named, not English and ${languages[*]}"

[ "$failures" -eq 0 ] || exit 1
echo "menu entry, icons and metainfo are valid and agree, in English and ${languages[*]}"
