#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build/fuzz and runs one target, or all of them one after another, for the given number
# of seconds each:
#
#     bash scripts/fuzz.sh skin_file 600
#     bash scripts/fuzz.sh all 60
#
# Targets: skin_file saved_game settings_file online_answers http_answer score_record
# server_upload.
# Each run starts from the committed corpus fuzz/corpus/<target>/ and keeps what it finds new
# in build/fuzz/corpus/<target>/; a crash leaves its input in build/fuzz/crashes/. Copy such a
# reproducer into fuzz/corpus/<target>/ once the fault is mended, so ctest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

target="${1:-all}"
seconds="${2:-60}"
all=(skin_file saved_game settings_file online_answers http_answer score_record server_upload)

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
    build/fuzz/marblix-fuzz-"$t" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$t-" \
        "build/fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY|.*check failed|Test unit written)' "$log" || true
    if [[ $status -ne 0 ]]; then
        echo "== $t found a fault (exit $status); see $log and build/fuzz/crashes/" >&2
        exit 1
    fi
done
