#!/usr/bin/env bash
# Rebuilds the player form's pictures and assets/players/players.qrc from the generator.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/marblix-player-art"
cmake -S "$here/generator" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/marblix-player-art" "$here"
