#!/usr/bin/env bash
# Paints the settings and information windows' built-in pictures into assets/shell/images/
# (with each other language's variants of those that carry words in images/<code>/) and writes the resource
# list shell.qrc. The pictures are committed, so building the game
# never needs this script. Needs qt6-base-dev, cmake and the fonts in assets/fonts.
#
# usage: assets/shell/make-art.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${MARBLIX_SHELLART_BUILD:-$root/build-shellart}"

cmake -S "$here/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
images="$here/images"
mkdir -p "$images"
rm -f "$images"/*.png
"$build/marblix-shellart" forms "$root/assets/fonts" "$images" "$root/assets/images/main"
# The other languages: the pictures whose words read differently go to images/<code>/. The
# skin's preview is made of the main window's pictures in that language.
languages=(en de fr es it pt_BR cs ru uk)
for code in "${languages[@]}"; do
    painted="$(mktemp -d)"
    mkdir "$painted/main" "$painted/out"
    cp "$root/assets/images/main"/*.png "$painted/main/"
    cp "$root/assets/images/main/$code"/*.png "$painted/main/"
    "$build/marblix-shellart" forms "$root/assets/fonts" "$painted/out" "$painted/main" "$code" >/dev/null
    "$root/scripts/language-variants.sh" "$images" "$painted/out" "$images/$code"
    rm -rf "$painted"
done

# Sorted in the C locale, so the list only changes when the files do.
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/images/shell">'
    (cd "$images" && ls *.png ${languages[@]/%//*.png} | LC_ALL=C sort | sed 's|.*|    <file alias="&">images/&</file>|')
    echo '</qresource>'
    echo '</RCC>'
} >"$here/shell.qrc"
echo "make-art: $(ls "$images" | wc -l) pictures, $(du -sh "$images" | cut -f1)"
