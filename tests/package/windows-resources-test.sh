#!/usr/bin/env bash
# The Windows resources of valedix.exe, compiled here with mingw-w64's windres so that the script
# cannot rot unseen: the MAINICON icon at 32 x 32, the manifest byte for byte, and version
# information that matches the project's version. The manifest itself must be well-formed and ask
# for what it is there for; Windows refuses to start a program whose manifest is broken.
#   windows-resources-test.sh <ui/windows folder> <work folder> <version>
set -euo pipefail
resources="$1" work="$2" version="$3"
windres=x86_64-w64-mingw32-windres
objdump=x86_64-w64-mingw32-objdump

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for tool in "$windres" "$objdump" cpp xmllint; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
rm -rf "$work"
mkdir -p "$work"

# The script needs no Windows headers, so the host's preprocessor serves where mingw-w64's gcc is
# not installed. It runs from elsewhere, as a build does: file names resolve against the script's
# folder.
compile() { (cd "$work" && "$windres" --preprocessor=cpp "$resources/valedix.rc" "$@"); }
compile -O res -o "$work/valedix.res" || { echo "FAIL: windres cannot compile valedix.rc" >&2; exit 1; }
# The object that the linker takes.
compile -O coff -o "$work/valedix.o" || fail "windres cannot make a COFF object"
"$objdump" -h "$work/valedix.o" | grep -q '\.rsrc' || fail "the object has no .rsrc section"

"$windres" -i "$work/valedix.res" -O rc -o "$work/decompiled.rc"
decompiled="$work/decompiled.rc"

# The icon group MAINICON: one image, 32 x 32 at 32 bits per pixel.
group=$(sed -n '/^"MAINICON" 14 /,/^END/p' "$decompiled")
[ -n "$group" ] || fail "no icon group MAINICON"
grep -q 'Has 1 elements' <<<"$group" || fail "MAINICON does not hold exactly one image: $group"
grep -q '"\\040\\040\\000\\000", 1, 32,' <<<"$group" || fail "MAINICON is not 32 x 32 at 32 bits: $group"

# The manifest, resource 1 of type 24, is the file exactly: windres writes it back as C strings.
sed -n '/^1 24 /,/^END/p' "$decompiled" | sed '1,2d;$d' |
  sed 's/^  "//; s/\\n"$//; s/""/"/g' >"$work/manifest.xml"
cmp -s "$work/manifest.xml" "$resources/valedix.manifest" ||
  fail "resource 1 of type 24 is not valedix.manifest: $(diff "$work/manifest.xml" "$resources/valedix.manifest" | head)"

# Version information.
versionInfo=$(sed -n '/^1 VERSIONINFO/,/^END/p' "$decompiled")
IFS=. read -r major minor patch build <<<"$version"
numbers="${major:-0}, ${minor:-0}, ${patch:-0}, ${build:-0}"
grep -q "FILEVERSION $numbers\$" <<<"$versionInfo" || fail "FILEVERSION is not $numbers"
grep -q "PRODUCTVERSION $numbers\$" <<<"$versionInfo" || fail "PRODUCTVERSION is not $numbers"
grep -q 'FILETYPE 0x1$' <<<"$versionInfo" || fail "FILETYPE is not an application"
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$versionInfo" || fail "ProductVersion is not $version"
for value in '"ProductName", "Valedix"' '"CompanyName", "Valedix Software Ltd."' \
  '"OriginalFilename", "valedix.exe"' '"LegalCopyright", L"Copyright \251 2026 Valedix Software Ltd."'; do
  grep -qF "VALUE $value" <<<"$versionInfo" || fail "version information lacks $value"
done
grep -q 'VALUE "Translation", 0x409, 1200' <<<"$versionInfo" || fail "no U.S. English UTF-16 translation"

# What the manifest asks for; a wrong namespace would make Windows ignore a setting silently.
manifest="$resources/valedix.manifest"
xmllint --noout "$manifest" || fail "valedix.manifest is not well-formed XML"
asm1='urn:schemas-microsoft-com:asm.v1'
asm3='urn:schemas-microsoft-com:asm.v3'
query() { xmllint --xpath "string($1)" "$manifest" 2>/dev/null; }
node() { echo "*[local-name()='$1' and namespace-uri()='$2']"; }
[ "$(query "/$(node assembly "$asm1")/@manifestVersion")" = 1.0 ] || fail "the root is not an asm.v1 assembly"
controls="/$(node assembly "$asm1")/$(node dependency "$asm1")/$(node dependentAssembly "$asm1")/$(node assemblyIdentity "$asm1")"
[ "$(query "$controls/@name")" = Microsoft.Windows.Common-Controls ] || fail "no dependency on the common controls"
[ "$(query "$controls/@version")" = 6.0.0.0 ] || fail "the common controls are not version 6.0.0.0"
[ "$(query "$controls/@publicKeyToken")" = 6595b64144ccf1df ] || fail "wrong public key token for the common controls"
[ "$(query "$controls/@type")" = win32 ] || fail "the common controls' type is not win32"
settings="/$(node assembly "$asm1")/$(node application "$asm3")/$(node windowsSettings "$asm3")"
[ "$(query "$settings/$(node dpiAware http://schemas.microsoft.com/SMI/2005/WindowsSettings)")" = true/pm ] ||
  fail "dpiAware is not true/pm in the 2005 settings namespace"
[ "$(query "$settings/$(node dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)")" = PerMonitorV2 ] ||
  fail "dpiAwareness is not PerMonitorV2 in the 2016 settings namespace"
[ -z "$(query "$settings/*[local-name()='activeCodePage']")" ] ||
  fail "activeCodePage would replace the ANSI code page the program's text is in"

[ "$failures" -eq 0 ] || exit 1
echo "valedix.rc compiles: MAINICON 32 x 32, the manifest, version $version"
