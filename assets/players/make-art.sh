#!/usr/bin/env bash
# Rebuilds the player form's pictures and assets/players/players.qrc from the generator. The
# English variants of the pictures that carry words go to assets/players/en/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/marblix-player-art"
cmake -S "$here/generator" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
# Painted beside the players' folder, so that it finds the same fonts in ../fonts.
english="$(mktemp -d "$here/../players-en.XXXXXX")"
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$english" en >/dev/null
"$here/../../scripts/language-variants.sh" "$here" "$english" "$here/en"
rm -rf "$english"
# Once more, so that the resource list names the variants.
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
