#!/usr/bin/env bash
# Rebuilds the player form's pictures and assets/players/players.qrc from the generator. Each
# other language's variants of the pictures that carry words go to assets/players/<code>/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/marblix-player-art"
cmake -S "$here/generator" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
# Painted beside the players' folder, so that it finds the same fonts in ../fonts.
for code in en de fr es it pt_BR cs ru uk; do
    painted="$(mktemp -d "$here/../players-$code.XXXXXX")"
    QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$painted" "$code" >/dev/null
    "$here/../../scripts/language-variants.sh" "$here" "$painted" "$here/$code"
    rm -rf "$painted"
done
# Once more, so that the resource list names the variants.
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
