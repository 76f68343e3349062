#!/bin/bash
# The program and every run-time module beside it are linked for full RELRO: their symbols are
# bound at load (BIND_NOW) and their relocations made read-only (GNU_RELRO), as lintian checks
# in the package.
# Usage: check_hardening.sh <folder of the program>
set -u
folder=$1
failures=0
checked=0
for file in "$folder/marblix" "$folder"/*.so; do
    [ -e "$file" ] || continue
    checked=$((checked + 1))
    readelf -d "$file" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW|\(BIND_NOW\)' ||
        { echo "FAIL: $file is not linked with -z now"; failures=$((failures + 1)); }
    readelf -lW "$file" | grep -q GNU_RELRO ||
        { echo "FAIL: $file is not linked with -z relro"; failures=$((failures + 1)); }
done
[ "$checked" -ge 2 ] || { echo "FAIL: no program and modules in $folder"; exit 1; }
[ "$failures" -eq 0 ] && echo "PASS ($checked files)"
exit $((failures > 0))
