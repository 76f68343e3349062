#!/usr/bin/env bash
# Sets up what is missing, builds everything in Release with assertions and runs all tests,
# then runs the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# threaded parts under ThreadSanitizer, and last builds the game alone, with tests, benchmarks and
# the score server switched off.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset release >/dev/null
cmake --build build/release -j"$jobs"
(cd build/release && ctest --output-on-failure -j"$jobs")

cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j"$jobs"
(cd build/sanitize && ctest --output-on-failure -j"$jobs")

# The threaded parts (the picture worker, the score server) under ThreadSanitizer.
bash scripts/tsan.sh

# The game alone, as a packager without googletest, Google Benchmark or the score server builds it.
cmake --preset minimal >/dev/null
cmake --build build/minimal -j"$jobs" --target marblix
