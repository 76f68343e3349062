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
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6-dev
  qt6-l10n-tools qt6-tools-dev # lupdate and lrelease, and their CMake functions
  qt6-translations-l10n        # Qt's own texts (dialog buttons) in the game's languages
  libgl-dev
  libicu-dev # the countries' names in Polish
  libboost-dev # Boost.Beast's HTTP parser (header-only) for the online list's answers
)
test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick sox
  clang-format
  desktop-file-utils appstream # the install checks validate the desktop entry and metainfo
  # the score server and its tests: Qt SQL drivers, a throw-away PostgreSQL server, and a
  # browser that opens the top-list page (Boost.Beast comes with the game's own list)
  libqt6sql6-sqlite libqt6sql6-psql postgresql chromium
)
case "${1:-play}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: setup.sh [play|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
