#!/usr/bin/env bash
# Builds the parts of the game that run threads (the picture worker of the components, the
# score server) with ThreadSanitizer and runs their suites. The test command runs it too.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset tsan >/dev/null
targets=(marblix-components-tests)
server=no
if cmake --build build/tsan --target help | grep -q '^marblix-server-tests:'; then
  targets+=(marblix-server-tests marblix-score-server)
  server=yes
fi
cmake --build build/tsan -j"$jobs" --target "${targets[@]}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
# The picture worker's suites. The components' painting tests stay out: Qt's raster engine
# splits large fills over its own pool threads, whose shared queue Qt Core (not built with
# ThreadSanitizer) guards with a futex the sanitizer cannot see, so it reports races inside Qt
# alone, between two of Qt's own threads.
build/tsan/tests/components/marblix-components-tests --gtest_brief=1 \
  --gtest_filter='PictureStore*:PackedPicture*'

if [ "$server" = yes ]; then
  # The server processes the suite starts run under ThreadSanitizer too (the same options).
  # Left out: the cases that measure wall-clock deadlines and a database held locked for
  # seconds; ThreadSanitizer slows the server several times over, so their time limits, not
  # the code, decide them there. The normal build runs them.
  timed='AbuseTest.RequestsThatTakeTooLong*:AbuseTest.ThousandsOfSlowConnections*'
  timed+=':AbuseTest.AcceptingRests*:AbuseTest.ABusyDatabase*'
  build/tsan/tests/server/marblix-server-tests --gtest_brief=1 \
    --gtest_filter="-*PostgreSQL*:${timed}"
fi
