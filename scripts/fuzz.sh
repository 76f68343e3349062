#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build/fuzz and runs one target, or all of them one after another, for the given number
# of seconds each:
#
#     bash scripts/fuzz.sh skin_file 600
#     bash scripts/fuzz.sh all 60
#
# With FUZZ_RUNS set, each target runs that many inputs instead, shared by FUZZ_JOBS processes
# (1 unless set) working at once:
#
#     FUZZ_RUNS=10000000 FUZZ_JOBS=2 bash scripts/fuzz.sh skin_file
#
# Targets: skin_file saved_game settings_file online_answers http_answer score_record replay_text
# server_upload.
# Each run starts from the committed corpus fuzz/corpus/<target>/ and keeps what it finds new
# in build/fuzz/corpus/<target>/; a crash leaves its input in build/fuzz/crashes/. Copy such a
# reproducer into fuzz/corpus/<target>/ once the fault is mended, so ctest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

target="${1:-all}"
seconds="${2:-60}"
all=(skin_file saved_game settings_file online_answers http_answer score_record replay_text server_upload)

if [[ "$target" == all ]]; then
    targets=("${all[@]}")
else
    targets=("$target")
fi

if [[ ! -f build/fuzz/build.ninja ]]; then
    CXX=clang++ CC=clang cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build/fuzz -j "${FUZZ_BUILD_JOBS:-2}" \
    $(printf -- '--target marblix-fuzz-%s ' "${targets[@]}")

mkdir -p build/fuzz/crashes
for t in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$t"
    echo "== $t: $seconds s"
    log="build/fuzz/$t.log"
    status=0
    limit=(-max_total_time="$seconds")
    if [[ -n "${FUZZ_RUNS:-}" ]]; then
        jobs="${FUZZ_JOBS:-1}"
        limit=(-runs=$((FUZZ_RUNS / jobs)))
        # Each job writes its own log, fuzz-<n>.log, in the folder it runs in.
        if [[ "$jobs" -gt 1 ]]; then limit+=(-jobs="$jobs" -workers="$jobs"); fi
    fi
    root=$PWD
    mkdir -p "build/fuzz/logs/$t"
    rm -f "build/fuzz/logs/$t/"fuzz-*.log
    (cd "build/fuzz/logs/$t" && "$root/build/fuzz/marblix-fuzz-$t" \
        "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$root/build/fuzz/crashes/$t-" \
        "$root/build/fuzz/corpus/$t" "$root/fuzz/corpus/$t") >"$log" 2>&1 || status=$?
    grep -hE '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY|.*check failed|Test unit written)' \
        "$log" "build/fuzz/logs/$t/"fuzz-*.log 2>/dev/null || true
    if [[ $status -ne 0 ]]; then
        echo "== $t found a fault (exit $status); see $log and build/fuzz/crashes/" >&2
        exit 1
    fi
done
