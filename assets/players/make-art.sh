#!/usr/bin/env bash
# Rebuilds the player form's pictures, each also at twice the pixels as <name>@2x.png, and
# assets/players/players.qrc from the generator. The English variants of the pictures that
# carry words go to assets/players/en/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/marblix-player-art"
cmake -S "$here/generator" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
# Each picture at 1x and, as "<name>@2x.png" beside it, at twice the pixels.
paint() { # paint <folder> [language]
    QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$1" ${2:+"$2"} >/dev/null
    QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$1" ${2:+"$2"} 2x >/dev/null
}
paint "$here"
# The other languages, each painted beside the players' folder (so that it finds the same
# fonts in ../fonts); the pictures whose words read differently go to a folder named by the
# language.
languages=(en de fr es it pt_BR cs ru uk)
for language in "${languages[@]}"; do
    painted="$(mktemp -d "$here/../players-$language.XXXXXX")"
    paint "$painted" "$language"
    "$here/../../scripts/language-variants.sh" "$here" "$painted" "$here/$language"
    rm -rf "$painted"
done
# Once more, so that the resource list names the variants.
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
