#!/usr/bin/env bash
# Builds and runs the core benchmarks (median of 5 repetitions each).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset release -DMARBLIX_CORE_ONLY=ON -B build/bench >/dev/null
cmake --build build/bench -j"$(nproc 2>/dev/null || echo 2)" --target marblix-bench-core
build/bench/bench/marblix-bench-core --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true "$@"
