#!/usr/bin/env bash
# Builds the parts of the game that run threads (the picture worker of the components, the
# score server) with ThreadSanitizer and runs their suites. The test command runs it too.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset tsan >/dev/null
cmake --build build/tsan -j"$jobs" --target marblix-components-tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
(cd build/tsan && ctest --output-on-failure -j"$jobs" -R '^(PictureStore|QVPngButton|QVProMouseRegion)')
