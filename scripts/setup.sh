#!/usr/bin/env bash
# Installs whatever a fresh Debian 12 machine lacks for Marblix. Does nothing when everything is
# present.
#
#   bash scripts/setup.sh        what building and playing the game needs
#   bash scripts/setup.sh test   that, plus everything the tests, the benchmarks and the score
#                                server need
set -euo pipefail
play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libsdl2-2.0-0 libsdl2-dev libasound2-dev # the sound module: SDL 2's audio, ALSA kept quiet
  qt6-l10n-tools qt6-tools-dev # lupdate and lrelease, and their CMake functions
  qt6-translations-l10n        # Qt's own texts (dialog buttons) in the game's languages
  libgl-dev
  libicu-dev # the countries' names in Polish
  libboost-dev # Boost.Beast's HTTP parser (header-only) for the online list's answers
  # bringing the game forward on Wayland: the activation protocol and Qt's platform interface
  libwayland-dev wayland-protocols qt6-base-private-dev
)
test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick sox
  pulseaudio pulseaudio-utils # the sound tests' private sound server and its recorder
  weston qt6-wayland # the game as a Wayland client
  clang-format
  python3-pyatspi at-spi2-core dbus-bin # the screen-reader test reads the game through AT-SPI
  desktop-file-utils appstream # the install checks validate the desktop entry and metainfo
  # the score server and its tests: Qt SQL drivers, a throw-away PostgreSQL server, and a
  # browser that opens the top-list page (Boost.Beast comes with the game's own list)
  libqt6sql6-sqlite libqt6sql6-psql postgresql chromium
  zlib1g-dev libbrotli-dev # the page goes compressed
  default-jre-headless curl # the HTML checker of the page's test
)
case "${1:-play}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: setup.sh [play|test]" >&2; exit 2 ;;
esac
# The Nu HTML checker, from npm, for the score server's page; beside the other tools of the
# tests, outside the tree.
npm_tools=(vnu-jar@26.10.12)
tools_dir="${XDG_CACHE_HOME:-$HOME/.cache}/marblix-tools"
install_npm_tools() {
    [ "${1:-play}" = test ] || return 0
    [ -f "$tools_dir/node_modules/vnu-jar/build/dist/vnu.jar" ] && return 0
    command -v npm >/dev/null || "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
    echo "setup: installing ${npm_tools[*]} into $tools_dir"
    mkdir -p "$tools_dir"
    (cd "$tools_dir" && npm install --no-save --silent --no-audit --no-fund "${npm_tools[@]}")
}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
install_npm_tools "${1:-play}"
