#!/usr/bin/env bash
# Paints the settings and information windows' built-in pictures into assets/shell/images/,
# each also at twice the pixels as <name>@2x.png (with the English variants of those that
# carry words in images/en/), and writes the resource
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
# Each picture at 1x and, as "<name>@2x.png" beside it, at twice the pixels.
paint() { # paint <output folder> <main window pictures folder> [language]
    "$build/marblix-shellart" forms "$root/assets/fonts" "$1" "$2" ${3:+"$3"} >/dev/null
    local double
    double="$(mktemp -d)"
    "$build/marblix-shellart" forms "$root/assets/fonts" "$double" "$2" ${3:+"$3"} 2x >/dev/null
    for picture in "$double"/*.png; do
        install -m 0644 "$picture" "$1/$(basename "${picture%.png}")@2x.png"
    done
    rm -rf "$double"
}
paint "$images" "$root/assets/images/main"
# The other languages: the pictures whose words read differently go to a folder named by the
# language (images/en/). The skin's preview is made of the main window's pictures in it.
languages=(en de fr es it pt_BR cs ru uk)
for language in "${languages[@]}"; do
    painted="$(mktemp -d)"
    mkdir "$painted/main" "$painted/out"
    cp "$root/assets/images/main"/*.png "$painted/main/"
    cp "$root/assets/images/main/$language"/*.png "$painted/main/"
    paint "$painted/out" "$painted/main" "$language"
    "$root/scripts/language-variants.sh" "$images" "$painted/out" "$images/$language"
    rm -rf "$painted"
done

# Sorted in the C locale, so the list only changes when the files do.
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/images/shell">'
    (cd "$images" && for folder in . "${languages[@]}"; do ls "$folder"/*.png; done | sed 's|^\./||' |
        LC_ALL=C sort | sed 's|.*|    <file alias="&">images/&</file>|')
    echo '</qresource>'
    echo '</RCC>'
} >"$here/shell.qrc"
echo "make-art: $(ls "$images" | wc -l) pictures, $(du -sh "$images" | cut -f1)"
