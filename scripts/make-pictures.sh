#!/usr/bin/env bash
# Draws the program's pictures and encodes them the way the program ships them, into ui/pictures/:
#   BGImage.jpg      500 x 500, baseline    the window's background tile
#   Banner.jpg       539 x 40, progressive  the upgrade banner, in the scans of banner.scans, and
#                                           Banner_<language>.jpg, the same in each translation's
#                                           language (Banner_de.jpg, Banner_pt_BR.jpg, ...)
#   ProgramIcon.jpg  80 x 80, baseline      the About box's picture
#   MAINICON.png     32 x 32 RGBA           the window icon, and MAINICON.ico, its Windows form
# and, into packaging/linux/icons/<size>x<size>/valedix.png, the window icon at the other sizes of
# the desktop's icon theme.
# The JPEGs are JFIF, YCbCr, 8-bit, with no chroma subsampling. Every run gives the same bytes, so
# a changed picture shows up in git only when its drawing changed.
# Needs imagemagick, libjpeg-turbo-progs, fonts-liberation2, and for the Chinese and Japanese
# banners fonts-noto-cjk, fontconfig's fc-match and python3 (all in scripts/install-deps.sh, with
# --tests for the CJK fonts).
set -euo pipefail
cd "$(dirname "$0")/.."

# ImageMagick's own convert, not whatever else is first on the PATH.
convert=/usr/bin/convert
out=ui/pictures
icons=packaging/linux/icons
fonts=/usr/share/fonts/truetype/liberation2
bold="$fonts/LiberationSans-Bold.ttf"
regular="$fonts/LiberationSans-Regular.ttf"
for tool in "$convert" cjpeg fc-match python3; do
  command -v "$tool" >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done
[ -f "$bold" ] && [ -f "$regular" ] || { echo "make-pictures: Liberation Sans is missing" >&2; exit 1; }

# Seeded noise is only repeatable on one thread.
export MAGICK_THREAD_LIMIT=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# encode <drawing.png> <picture.jpg> <quality> [cjpeg options...]
encode() {
  local drawing="$1" picture="$2" quality="$3"
  shift 3
  "$convert" "$drawing" -background black -flatten -alpha off -depth 8 "ppm:$work/encode.ppm"
  cjpeg -quality "$quality" -sample 1x1 -optimize "$@" -outfile "$picture" "$work/encode.ppm"
}

# --- The warning sign, drawn once at 1000 x 1000 on transparency, scaled down for every use. ---
# A rounded triangle with an amber rim around a light-to-deep yellow face, and a black
# exclamation mark: a tapering bar with round ends above a round dot.
triangle="polygon 500,110 60,872 940,872"
"$convert" -size 1000x1000 xc:none -fill '#c98800' -stroke '#c98800' -strokewidth 96 \
  -draw "stroke-linejoin round $triangle" "$work/rim.png"
"$convert" -size 1000x1000 gradient:'#ffe760'-'#f7b000' \
  \( -size 1000x1000 xc:none -fill white -stroke white -strokewidth 56 \
     -draw "stroke-linejoin round $triangle" \) \
  -compose CopyOpacity -composite "$work/face.png"
"$convert" "$work/rim.png" "$work/face.png" -compose Over -composite \
  -fill black -stroke none \
  -draw "polygon 454,390 546,390 526,668 474,668" \
  -draw "circle 500,390 546,390" -draw "circle 500,668 526,668" \
  -draw "circle 500,775 558,775" \
  "$work/sign.png"

# --- ProgramIcon: the sign on a black ground. ---
"$convert" "$work/sign.png" -resize 80x80 -background black -flatten "$work/ProgramIcon.png"
encode "$work/ProgramIcon.png" "$out/ProgramIcon.jpg" 95 -baseline

# --- MAINICON: the sign alone, transparent around it. ---
# No time stamps in the PNG, so an unchanged icon keeps its bytes.
"$convert" "$work/sign.png" -resize 32x32 -strip -define png:exclude-chunks=date,time \
  "PNG32:$out/MAINICON.png"
"$convert" "$out/MAINICON.png" "ICO:$out/MAINICON.ico"
# The same sign at the other sizes of the desktop's icon theme; the 32 x 32 one is MAINICON.png.
for size in 16 24 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}"
  "$convert" "$work/sign.png" -resize "${size}x${size}" -strip -define png:exclude-chunks=date,time \
    "PNG32:$icons/${size}x${size}/valedix.png"
done

# --- BGImage: a dark perforated steel sheet, lit in a band near the top. ---
# It is repeated as a tile, so everything in it wraps around its edges: a honeycomb of 30 x 34
# holes (an even number of rows, since every other row is shifted by half a hole), noise blurred
# with tiling at the borders, and light that changes only from top to bottom.
# The holes are drawn at four times the size and scaled down for smooth edges.
awk 'BEGIN {
  scale = 4; columns = 30; rows = 34; radius = 6.0 * scale; pi = atan2(0, -1);
  dx = 500 * scale / columns; dy = 500 * scale / rows;
  printf "viewbox 0 0 %d %d\nfill white\n", 500 * scale, 500 * scale;
  for (row = -1; row <= rows; row++) {
    for (column = -1; column <= columns; column++) {
      cx = (column + 0.25 + (row % 2 ? 0.5 : 0)) * dx; cy = (row + 0.5) * dy;
      printf "polygon";
      for (k = 0; k < 6; k++) {
        angle = pi / 3 * k + pi / 6;
        printf " %.2f,%.2f", cx + radius * cos(angle), cy + radius * sin(angle);
      }
      printf "\n";
    }
  }
}' >"$work/holes.mvg"
"$convert" -background black "mvg:$work/holes.mvg" -alpha off -colorspace gray "$work/holes4.png"
"$convert" "$work/holes4.png" -filter box -resize 500x500 "$work/holes.png"
# The light falls from above onto the lower inner wall of each hole: a thin lit crescent.
"$convert" "$work/holes4.png" \( "$work/holes4.png" -roll +0-6 \) -compose Minus_Src -composite \
  -filter box -resize 500x500 "$work/walls.png"
"$convert" -size 500x500 xc:'gray(50%)' -seed 11 -attenuate 0.6 +noise Gaussian \
  -virtual-pixel tile -motion-blur 0x24+0 -motion-blur 0x24+180 -colorspace gray "$work/brushed.png"
"$convert" -size 500x500 xc:'gray(50%)' -seed 12 +noise Random \
  -virtual-pixel tile -blur 0x30 -auto-level -colorspace gray "$work/mottle.png"
"$convert" -size 1x500 xc: \
  -fx '0.26 + 0.60 * exp(-pow((j - 78) / 50, 2)) + 0.12 * exp(-pow((j - 78) / 170, 2))' \
  -scale 500x500! "$work/light.png"
"$convert" \
  \( "$work/brushed.png" -evaluate multiply 0.32 -evaluate add 18% \) \
  \( "$work/mottle.png" -evaluate multiply 0.06 \) -compose plus -composite -evaluate subtract 3% \
  \( "$work/holes.png" -negate \) -compose multiply -composite \
  \( "$work/walls.png" -evaluate multiply 0.55 \) -compose plus -composite \
  "$work/light.png" -compose multiply -composite \
  -colorspace sRGB \( -size 500x500 xc:'#e4eaf2' \) -compose multiply -composite \
  "$work/BGImage.png"
encode "$work/BGImage.png" "$out/BGImage.jpg" 90 -baseline

# --- Banner: the advanced edition, with the sign and a button-like call to get it. ---
# One for each language the program speaks: Banner.jpg in English, Banner_<language>.jpg in the
# others, with the tagline and the button's words in that language and "Valedix Pro" in all.
"$convert" "$work/sign.png" -resize 34x34 "$work/sign34.png"

# fit <font> <points> <room> <text>: the largest size from <points> down to 11 pt at which the
# text, drawn in the font, is at most <room> pixels wide; fails if it is wider even at 11 pt.
fit() {
  local font="$1" points="$2" room="$3" text="$4" width
  for ((; points >= 11; points--)); do
    width="$("$convert" -density 72 -font "$font" -pointsize "$points" label:"$text" -format %w info:)"
    if [ "$width" -le "$room" ]; then
      echo "$points"
      return
    fi
  done
  echo "make-pictures: \"$text\" is wider than $room pixels even at 11 pt" >&2
  return 1
}

# banner <picture.jpg> <tagline font> <button font> <tagline> <button's words>
# The tagline stands between x = 198 and the button at 412, with 8 pixels to spare; the button's
# words in its 118 x 26 with 6 pixels on either side. Each at its size unless too wide for it.
banner() {
  local picture="$1" taglineFont="$2" buttonFont="$3" tagline="$4" words="$5" taglineSize buttonSize
  taglineSize="$(fit "$taglineFont" 13 206 "$tagline")"
  buttonSize="$(fit "$buttonFont" 14 106 "$words  ›")"
  "$convert" -size 118x26 gradient:'#ffe25a'-'#f2a600' \
    \( -size 118x26 xc:none -fill white -draw 'roundrectangle 0,0 117,25 5,5' \) \
    -compose CopyOpacity -composite \
    \( -size 118x26 xc:none -fill none -stroke '#a86f00' -strokewidth 1 \
       -draw 'roundrectangle 0.5,0.5 117.5,25.5 5,5' \) -compose Over -composite \
    -font "$buttonFont" -pointsize "$buttonSize" -fill '#1d1a12' -stroke none -gravity center \
    -annotate +0+0 "$words  ›" "$work/button.png"
  "$convert" -density 72 -size 539x40 gradient:'#2d3238'-'#121417' \
    -fill none -stroke '#4a5058' -draw 'line 1,1 537,1' -stroke '#07080a' -draw 'rectangle 0,0 538,39' \
    "$work/sign34.png" -geometry +8+2 -compose Over -composite \
    -font "$bold" -pointsize 22 -fill white -stroke none -annotate +52+28 'Valedix' \
    -fill '#ffc21a' -annotate +134+28 'Pro' \
    -fill '#3b4048' -draw 'rectangle 186,9 186,31' \
    -font "$taglineFont" -pointsize "$taglineSize" -fill '#c9ced6' -annotate +198+25 "$tagline" \
    "$work/button.png" -geometry +412+7 -compose Over -composite \
    "$work/banner.png"
  encode "$work/banner.png" "$out/$picture" 94 -scans "$out/banner.scans"
}

# cjk_font <family> <style>: a file of Noto Sans CJK's face for one language, as fontconfig finds
# it. The faces of all its languages share one collection file, and ImageMagick reads only a
# collection's first face (Japanese), so any other is copied into a font file of its own first.
cjk_font() {
  local family="$1" style="$2" found file index
  found="$(fc-match -f '%{family}|%{style}|%{file}|%{index}' "$family:style=$style")"
  IFS='|' read -r _ _ file index <<<"$found"
  if [ "${found%%|*}" != "$family" ] || [ ! -f "$file" ]; then
    echo "make-pictures: the font $family $style is missing (fonts-noto-cjk)" >&2
    return 1
  fi
  if [ "$index" = 0 ]; then
    echo "$file"
    return
  fi
  local face="$work/$family $style.otf"
  python3 - "$file" "$index" "$face" <<'PYTHON'
# The face <index> of a TrueType/OpenType collection as a font file of its own: its table
# directory with the offsets of the tables copied after it.
import struct, sys
collection, index, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
data = open(collection, "rb").read()
if data[:4] != b"ttcf":
    sys.exit(f"make-pictures: {collection} is not a font collection")
count, = struct.unpack(">I", data[8:12])
if index >= count:
    sys.exit(f"make-pictures: {collection} has no face {index}")
start, = struct.unpack(">I", data[12 + 4 * index:16 + 4 * index])
version, tables = struct.unpack(">4sH", data[start:start + 6])
records = [struct.unpack(">4sIII", data[start + 12 + 16 * k:start + 28 + 16 * k])
           for k in range(tables)]
header = bytearray(data[start:start + 12])
body = bytearray()
at = 12 + 16 * tables
for tag, checksum, offset, length in records:
    header += struct.pack(">4sIII", tag, checksum, at + len(body), length)
    body += data[offset:offset + length]
    body += bytes(-len(body) % 4)
open(out, "wb").write(bytes(header + body))
PYTHON
  echo "$face"
}

banner Banner.jpg "$regular" "$bold" \
  'Win back the visitors who leave' 'Get it now'
banner Banner_de.jpg "$regular" "$bold" \
  'Abspringende Besucher zurückholen' 'Jetzt holen'
banner Banner_fr.jpg "$regular" "$bold" \
  'Reconquérez les visiteurs qui partent' 'Obtenez-le'
banner Banner_es.jpg "$regular" "$bold" \
  'Recupera a los visitantes que se van' 'Consíguelo ya'
banner Banner_pt_BR.jpg "$regular" "$bold" \
  'Recupere os visitantes que saem' 'Garanta já'
banner Banner_it.jpg "$regular" "$bold" \
  'Riconquista i visitatori che escono' 'Ottienilo ora'
banner Banner_ru.jpg "$regular" "$bold" \
  'Верните уходящих посетителей' 'Получить'
chinese="$(cjk_font 'Noto Sans CJK SC' Regular)"
chineseBold="$(cjk_font 'Noto Sans CJK SC' Bold)"
banner Banner_zh_CN.jpg "$chinese" "$chineseBold" '挽回即将离开的访客' '立即获取'
japanese="$(cjk_font 'Noto Sans CJK JP' Regular)"
japaneseBold="$(cjk_font 'Noto Sans CJK JP' Bold)"
banner Banner_ja.jpg "$japanese" "$japaneseBold" '離脱する訪問者を呼び戻す' '今すぐ入手'

ls -l "$out" "$icons"/*
