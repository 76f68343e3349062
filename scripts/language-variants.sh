#!/usr/bin/env bash
# Keeps the pictures of another language that differ from the Polish ones: every picture in
# <painted folder> whose bytes differ from the picture of the same name in <Polish folder> is
# copied into <variants folder>, which is emptied of pictures first. Pictures without words
# (or whose words read the same) are the same in both languages and get no variant. The
# generators' scripts use it after painting a language into a folder of its own.
#
# usage: scripts/language-variants.sh <Polish folder> <painted folder> <variants folder>
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <Polish folder> <painted folder> <variants folder>" >&2; exit 2; }
polish="$1" painted="$2" variants="$3"
mkdir -p "$variants"
rm -f "$variants"/*.png
for picture in "$painted"/*.png; do
    name="$(basename "$picture")"
    cmp -s "$picture" "$polish/$name" || install -m 0644 "$picture" "$variants/$name"
done
