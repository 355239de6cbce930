#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Valedix need.
# Safe to run again: it asks apt only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the program
  qt6-base-dev libgl-dev libjpeg-dev fonts-liberation2
  # the HTML5 parser that checks the finished page and reads page files
  libgumbo-dev
  # djpeg, the reference decoder the picture tests compare with; cjpeg and imagemagick redraw the
  # pictures (scripts/make-pictures.sh)
  libjpeg-turbo-progs imagemagick
  # browser tests: Debian's Chromium, driven by playwright-core, and Debian's Firefox ESR, driven
  # by puppeteer-core over WebDriver BiDi; npm ci fetches both drivers in the tests
  chromium firefox-esr nodejs
  # the fuzzer (tests/fuzz/run.sh)
  clang libclang-rt-14-dev
  # the packaging tests (tests/package): dpkg-shlibdeps and file for CPack's .deb; the validators
  # of desktop entries and AppStream metainfo; an X server and the tools that find the installed
  # program's window; mingw-w64's windres for the Windows resources, xmllint for their manifest
  dpkg-dev file desktop-file-utils appstream xvfb xdotool x11-utils
  binutils-mingw-w64-x86-64 libxml2-utils
)
# Debian ships npm as a package of its own; a Node.js that brings its own npm conflicts with it.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y \
  --no-install-recommends "${missing[@]}"
