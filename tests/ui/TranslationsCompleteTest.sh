#!/usr/bin/env bash
# Every translation is complete and up to date with the program's words: lupdate, run over the
# sources into copies of the translation files, changes none of them (no text new to translate, none
# that went away), and none holds a text left unfinished or a text the program no longer has.
#   TranslationsCompleteTest.sh <lupdate> <GenerateLUpdateProject.cmake> <project .cmake>
#                               <translations folder> <work folder>
set -euo pipefail
lupdate="$1" generate="$2" project="$3" translations="$4" work="$5"

rm -rf "$work" && mkdir -p "$work"
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generate"
copies=()
for file in "$translations"/*.ts; do
  cp "$file" "$work/"
  copies+=("$work/$(basename "$file")")
done
"$lupdate" -silent -project "$work/project.json" -locations none -no-obsolete -ts "${copies[@]}"

failures=0
for copy in "${copies[@]}"; do
  name=$(basename "$copy")
  if ! diff -u "$translations/$name" "$copy" >"$work/$name.diff"; then
    echo "FAIL: $name is not up to date with the program's words (cmake --build <folder> --target" \
      "update_translations, then translate what is new):" >&2
    grep '^[-+] *<source>' "$work/$name.diff" | head -20 >&2 || true
    failures=$((failures + 1))
  fi
  for state in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$state\"" "$copy" || true)
    if [ "$count" -gt 0 ]; then
      echo "FAIL: $name has $count $state texts:" >&2
      grep -B3 "type=\"$state\"" "$copy" | sed -n 's/^ *<source>\(.*\)<\/source>/  \1/p' |
        head -10 >&2 || true
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "${#copies[@]} translations, each complete"
