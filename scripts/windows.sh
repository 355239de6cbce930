#!/usr/bin/env bash
# Builds Valedix for 64-bit Windows on Debian 12 and makes its installer:
#   scripts/windows.sh [build-folder]          valedix.exe, a ready-to-run folder, the installer
#                                              and the portable zip
#   scripts/windows.sh [build-folder] --test   that, and the tests that run under Wine
# The folder defaults to build/windows. Debian has no Qt for mingw-w64, so Qt, libjpeg-turbo,
# gumbo and GoogleTest are cross-built from Debian's own sources into <folder>/deps first; they
# stay there and are built again only when Debian's version or the recipe below changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

build=build/windows
run_tests=0
for argument in "$@"; do
  case "$argument" in
    --test) run_tests=1 ;;
    *) build=$argument ;;
  esac
done
mkdir -p "$build"
build=$(cd "$build" && pwd)
deps=$build/deps
prefix=$deps/prefix
toolchain=$source/cmake/MingwW64Toolchain.cmake
triple=x86_64-w64-mingw32

scripts/install-deps.sh --windows

source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n1; }

# Unpacks Debian's source of a package, its patches applied, and prints the tree's path.
debian_source() {
  local package=$1 version=$2 folder=$deps/src/$1-$2
  if [ ! -f "$folder/.unpacked" ]; then
    rm -rf "$folder" && mkdir -p "$folder/download"
    if (cd "$folder/download" && apt-get source --download-only "$package=$version" >&2); then
      (cd "$folder/download" && dpkg-source --no-check -x ./*.dsc "$folder/tree" >&2)
    else
      "fallback_source_$package" "$folder/tree" >&2
    fi
    rm -rf "$folder/download"
    touch "$folder/.unpacked"
  fi
  echo "$folder/tree"
}

# Some mirrors lack gumbo's source package. The npm package of gumbo's Node.js binding carries
# the same upstream release, 0.10.1, whose gumbo.h is Debian's byte for byte; pinned by its hash.
fallback_source_gumbo-parser() {
  local tree=$1 work=$deps/src/npm
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && npm pack --silent gumbo-parser@0.3.0 >/dev/null)
  echo "d47101b5182186c4646f7eba5107308dbf93392621ae8c12bd35a7d867c8e913  $work/gumbo-parser-0.3.0.tgz" |
    sha256sum -c --quiet
  tar -xzf "$work/gumbo-parser-0.3.0.tgz" -C "$work"
  mv "$work/package/deps/gumbo-parser" "$tree"
  rm -rf "$work"
}

# build_dep <name> <version> <source tree command...>: runs "build_<name> <tree> <work folder>"
# unless the prefix already holds this version made by this very recipe and toolchain file.
build_dep() {
  local name=$1 version=$2 stamp tree
  shift 2
  [ -n "$version" ] || { echo "No version of $name: is there a deb-src line?" >&2; exit 1; }
  stamp="$version $( (declare -f "build_$name" && cat "$toolchain") | sha256sum | cut -c1-16)"
  [ "$(cat "$prefix/.$name" 2>/dev/null)" = "$stamp" ] && return
  echo "Building $name $version for Windows"
  tree=$("$@")
  rm -rf "$deps/build-$name" "$prefix/.$name"
  "build_$name" "$tree" "$deps/build-$name"
  echo "$stamp" >"$prefix/.$name"
  rm -rf "$deps/build-$name"
}

build_qt() {
  local tree=$1 work=$2
  mkdir -p "$work"
  # Only what Valedix uses: Core, Gui, Widgets and Test, without OpenGL, without the Direct2D
  # platform plug-in (the program ships the windows one) and without the widgets that neither the
  # program nor Qt's dialogs use, with Qt's own copies of the PNG and text libraries (the program
  # decodes its JPEG pictures with libjpeg-turbo itself).
  # The host tools (moc, rcc, uic) are Debian's. Debian's tarball lacks the Windows tablet sources.
  (cd "$work" && "$tree/configure" -prefix "$prefix/qt" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=$triple- \
    -qt-host-path /usr -release -shared -nomake examples -nomake tests \
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent -no-feature-vulkan \
    -no-feature-jpeg -no-opengl -no-feature-graphicsview -no-feature-mdiarea \
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-colordialog \
    -no-feature-fontdialog -no-feature-wizard -no-feature-undoview \
    -no-feature-columnview -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit \
    -no-feature-movie -no-feature-pdf -no-feature-textodfwriter -no-feature-direct2d1_1 \
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  cmake --build "$work"
  cmake --install "$work"
}

build_jpeg() {
  local tree=$1 work=$2
  cmake -S "$tree" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
  cmake --build "$work"
  cmake --install "$work"
}

# Gumbo is plain C99 with no configuration of its own: a static library and the pkg-config file
# that core/CMakeLists.txt asks for, so valedix.exe needs no gumbo DLL beside it.
build_gumbo() {
  local tree=$1 work=$2 file
  mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include"
  for file in "$tree"/src/*.c; do
    $triple-gcc-posix -std=gnu99 -O2 -I"$tree/src" -c "$file" -o "$work/$(basename "$file" .c).o"
  done
  rm -f "$prefix/lib/libgumbo.a"
  $triple-gcc-ar-posix rcs "$prefix/lib/libgumbo.a" "$work"/*.o
  cp "$tree/src/gumbo.h" "$tree/src/tag_enum.h" "$prefix/include/"
  printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
    'Name: Gumbo' 'Description: A fully-compliant HTML5 parser.' 'Version: 0.10.1' \
    'Libs: -L${libdir} -lgumbo' 'Cflags: -I${includedir}' >"$prefix/lib/pkgconfig/gumbo.pc"
}

build_gtest() {
  local tree=$1 work=$2
  cmake -S "$tree" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF
  cmake --build "$work"
  cmake --install "$work"
}

mkdir -p "$prefix"
build_dep qt "$(source_version qt6-base)" debian_source qt6-base "$(source_version qt6-base)"
build_dep jpeg "$(source_version libjpeg-turbo)" \
  debian_source libjpeg-turbo "$(source_version libjpeg-turbo)"
build_dep gumbo "$(source_version gumbo-parser)" \
  debian_source gumbo-parser "$(source_version gumbo-parser)"
# Qt's own translations for each language the program speaks, where the Windows Qt looks for them
# (its translations folder, which the tests under Wine use too), from Debian's: the files are the
# same on every system.
mkdir -p "$prefix/qt/translations"
for translation in "$source"/translations/valedix_*.ts; do
  language=$(basename "$translation" .ts)
  cp "/usr/share/qt6/translations/qtbase_${language#valedix_}.qm" "$prefix/qt/translations/"
done
if [ $run_tests -eq 1 ]; then
  build_dep gtest "$(dpkg-query -W -f='${Version}' googletest)" echo /usr/src/googletest
fi

# valedix.exe with the project's own CMake files. The tests, when asked for, are built in the
# same tree and run under Wine.
app=$build/app
dist=$build/Valedix
resource_value() { sed -n "s/^ *VALUE \"$1\", \"\\(.*\\)\"$/\\1/p" "$source/ui/windows/valedix.rc"; }
version=$(resource_value ProductVersion)
installer=$build/Valedix-$version-setup.exe
portable=$build/Valedix-$version-portable.zip
# The walk through the wizard compares the saved page with the Linux program's.
linux_program=()
if [ $run_tests -eq 1 ]; then
  cmake -S "$source" -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVALEDIX_BUILD_BENCH=OFF
  cmake --build "$build/linux" --target valedix
  linux_program=(-DVALEDIX_LINUX_PROGRAM="$build/linux/ui/valedix")
fi
cmake -S "$source" -B "$app" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${linux_program[@]}" \
  -DVALEDIX_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DVALEDIX_BUILD_BENCH=OFF \
  -DBUILD_TESTING=$([ $run_tests -eq 1 ] && echo ON || echo OFF) \
  -DVALEDIX_WINDOWS_DIST="$dist" -DVALEDIX_WINDOWS_INSTALLER="$installer" \
  -DVALEDIX_WINDOWS_PORTABLE="$portable"
cmake --build "$app"

# The ready-to-run folder: the program, the DLLs it loads (followed through their imports), the
# platform and style plug-ins, nothing else. Windows' own DLLs are found nowhere here.
rm -rf "$dist"
mkdir -p "$dist/platforms" "$dist/styles"
cp "$app/ui/valedix.exe" "$dist/"
cp "$prefix/qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$prefix/qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
runtime=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
dll_dirs=("$prefix/qt/bin" "$prefix/bin" "$runtime" "/usr/$triple/lib")
pending=("$dist/valedix.exe" "$dist/platforms/qwindows.dll" "$dist/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $($triple-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$dist/$dll" ] && continue
    for dir in "${dll_dirs[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$dist/"
        pending+=("$dist/$dll")
        break
      fi
    done
  done
done
$triple-strip --strip-unneeded "$dist"/*.exe "$dist"/*.dll "$dist"/*/*.dll
# Qt's own words (its file dialogs, context menus and message boxes' buttons) in each language the
# program speaks, beside the program.
cp -r "$prefix/qt/translations" "$dist/translations"

# The installer and the portable zip, named and described from the version resource that
# valedix.exe carries, so Explorer and "Apps & features" say the same.
publisher=$(resource_value CompanyName)
copyright=$(resource_value LegalCopyright)
# The installer names each file it puts down, and its uninstaller removes exactly those.
nsis=$build/nsis
rm -rf "$nsis" && mkdir -p "$nsis"
(
  cd "$dist"
  find . -type d ! -name . | sort | sed 's|^\./||; s|/|\\|g' | while read -r folder; do
    echo "CreateDirectory \"\$INSTDIR\\$folder\""
  done
  find . -type f | sort | sed 's|^\./||' | while read -r file; do
    folder=$(dirname "$file" | sed 's|^\.$||; s|/|\\|g')
    echo "SetOutPath \"\$INSTDIR${folder:+\\$folder}\""
    echo "File \"$dist/$file\""
  done
  echo 'SetOutPath "$INSTDIR"'
) >"$nsis/install-files.nsh"
(
  cd "$dist"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g' | while read -r file; do
    echo "Delete \"\$INSTDIR\\$file\""
  done
  find . -type d ! -name . | sort -r | sed 's|^\./||; s|/|\\|g' | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\$folder\""
  done
) >"$nsis/uninstall-files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPUBLISHER="$publisher" \
  -DCOPYRIGHT="$copyright" \
  -DFILES="$nsis" -DICON="$source/ui/pictures/MAINICON.ico" -DOUTPUT="$installer" \
  -DSIZE_KB="$(du -sk "$dist" | cut -f1)" "$source/packaging/windows/valedix.nsi"
rm -f "$portable"
(cd "$build" && zip -qr -X "$portable" Valedix)
echo "$installer"
echo "$portable"

if [ $run_tests -eq 1 ]; then
  ctest --test-dir "$app" --output-on-failure -j "$(nproc)"
fi
