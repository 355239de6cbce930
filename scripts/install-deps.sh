#!/usr/bin/env bash
# Installs the Debian packages that Valedix needs:
#   scripts/install-deps.sh           what building and running the program need
#   scripts/install-deps.sh --package that, and what making the Debian package needs
#   scripts/install-deps.sh --tests   all of that, and everything the tests and benchmarks need
#   scripts/install-deps.sh --windows what building it for Windows and testing it under Wine need
#                                     (scripts/windows.sh), with a deb-src line for Debian's sources
# Safe to run again: it asks apt only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the program: Qt (and xcb, to ask the X server whether it answers before Qt would abort),
  # libjpeg for its pictures, the HTML5 parser that checks the finished page and reads page files,
  # and Arial's metrics
  qt6-base-dev libgl-dev libxcb1-dev libjpeg-dev libgumbo-dev fonts-liberation2
  # the program's translations: Qt's lupdate and lrelease with their CMake functions, and Qt's own
  # translations of its dialogs, which the program loads in the user's language
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
case "${1:-}" in
  --package | --tests) packages+=(dpkg-dev file) ;; # dpkg-shlibdeps and file, for CPack's .deb
esac
if [ "${1:-}" = --tests ]; then
  packages+=(
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # djpeg, the reference decoder the picture tests compare with; cjpeg and imagemagick redraw
    # the pictures (scripts/make-pictures.sh)
    libjpeg-turbo-progs imagemagick
    # browser tests: Debian's Chromium, driven by playwright-core, and Debian's Firefox ESR,
    # driven by puppeteer-core over WebDriver BiDi; npm ci fetches both drivers in the tests
    chromium firefox-esr nodejs
    # the fuzzer (tests/fuzz/run.sh)
    clang libclang-rt-14-dev
    # the packaging tests (tests/package): the validators of desktop entries and AppStream
    # metainfo; an X server and the tools that find the installed program's window; mingw-w64's
    # windres for the Windows resources, xmllint for their manifest
    desktop-file-utils appstream xvfb xdotool x11-utils
    binutils-mingw-w64-x86-64 libxml2-utils
    # the Windows save's checks: built with mingw-w64's compiler, run under Wine
    g++-mingw-w64-x86-64-posix wine wine64
    # the window placement test (tests/ui): a window manager that frames the windows on Xvfb
    openbox
    # the font of Debian's Chinese and Japanese desktops, for the window in those languages, so
    # that the caption test measures their real widths
    fonts-noto-cjk
    # Debian's own checker of the .deb
    lintian
    # the accessibility test: the AT-SPI registry and its Python client (pyatspi), on a session bus
    # of its own from dbus-launch
    at-spi2-core python3-pyatspi dbus-x11
  )
  # Debian ships npm as a package of its own; a Node.js that brings its own npm conflicts with it.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
windows_sources=/etc/apt/sources.list.d/valedix-windows-src.sources
if [ "${1:-}" = --windows ]; then
  packages+=(
    # the Windows build: mingw-w64 with POSIX threads, Debian's Qt host tools (moc, rcc, uic) for
    # the Qt cross-build, nasm for libjpeg-turbo's SIMD code, dpkg-source to unpack Debian's
    # sources, GoogleTest's sources, makensis and zip for the installer and the portable folder
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    qt6-base-dev-tools nasm dpkg-dev libgtest-dev nsis zip
    # the tests under Wine: 64-bit Wine with its own fonts, Liberation Sans for Arial's metrics,
    # an X server, xdotool to drive the window, xclip for text that xdotool cannot type into
    # Wine, ImageMagick's import for the screenshots
    wine wine64 fonts-wine fonts-liberation2 xvfb xdotool xclip x11-utils imagemagick
    # the installer test's German Windows: Wine takes the Windows locale from the Unix one
    locales
  )
fi

# Qt, libjpeg-turbo and gumbo for Windows are built from Debian's source packages.
add_source_list=0
if [ "${1:-}" = --windows ] && ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list \
  /etc/apt/sources.list.d/; then
  add_source_list=1
fi

# The German locale that the installer test runs the installer under, generated once.
german_locale=de_DE.UTF-8
add_locale=0
if [ "${1:-}" = --windows ] && ! locale -a 2>/dev/null | grep -qx 'de_DE\.utf8'; then
  add_locale=1
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && [ $add_source_list -eq 0 ] && [ $add_locale -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ $add_source_list -eq 1 ]; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo[@]}" tee "$windows_sources" >/dev/null
fi
echo "Installing: ${missing[*]}"
# Another apt run (a second build, the desktop's updater) may hold the lock for a while.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y \
  --no-install-recommends ${missing[@]+"${missing[@]}"}
if [ $add_locale -eq 1 ]; then
  # Debian's way: listed in /etc/locale.gen, so that locale-gen keeps it when it runs again.
  "${sudo[@]}" sed -i "s/^# *\($german_locale UTF-8\)$/\1/" /etc/locale.gen
  grep -qx "$german_locale UTF-8" /etc/locale.gen ||
    echo "$german_locale UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen
fi
