#!/usr/bin/env bash
# Regenerates the main window's built-in assets under assets/:
#   fonts/        Comic Neue, Comfortaa (its Cyrillic) and Liberation Serif, copied from the
#                 Debian font packages
#   sounds/       the nine sound clips, synthesised by assets/sounds/make-sounds.sh (sox)
#   images/main/  the pictures, painted by the marblix-artgen generator (Qt 6), each also at
#                 twice the pixels as <name>@2x.png; images/main/en/ holds the English
#                 variants of the pictures that carry words
#   assets.qrc    the resource list the game is built with
# The generated files are committed, so building the game never needs this script.
#
# usage: scripts/make-assets.sh [--preview <file.png>]
#   --preview also writes a picture of the whole window made from the new files.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
assets="$root/assets"
build="${MARBLIX_ARTGEN_BUILD:-$root/build-artgen}"
preview=""
if [ "${1:-}" = "--preview" ]; then
    preview="${2:?--preview needs a file name}"
elif [ $# -gt 0 ]; then
    echo "usage: scripts/make-assets.sh [--preview <file.png>]" >&2
    exit 2
fi

# --- Fonts ---------------------------------------------------------------------------------
fonts="$assets/fonts"
mkdir -p "$fonts"
copy() { # copy <source> <target name>
    [ -f "$1" ] || { echo "make-assets: $1 is missing (install $3)" >&2; exit 1; }
    install -m 0644 "$1" "$fonts/$2"
}
neue=/usr/share/fonts/opentype/comic-neue
liberation=/usr/share/fonts/truetype/liberation2
copy "$neue/ComicNeue-Bold.otf" ComicNeue-Bold.otf fonts-comic-neue
copy "$neue/ComicNeue-Regular.otf" ComicNeue-Regular.otf fonts-comic-neue
copy /usr/share/doc/fonts-comic-neue/copyright ComicNeue-LICENSE.txt fonts-comic-neue
copy "$liberation/LiberationSerif-Bold.ttf" LiberationSerif-Bold.ttf fonts-liberation2
copy "$liberation/LiberationSerif-Regular.ttf" LiberationSerif-Regular.ttf fonts-liberation2
copy /usr/share/doc/fonts-liberation2/copyright LiberationSerif-LICENSE.txt fonts-liberation2
comfortaa=/usr/share/fonts/truetype/comfortaa
copy "$comfortaa/Comfortaa-Bold.ttf" Comfortaa-Bold.ttf fonts-comfortaa
copy "$comfortaa/Comfortaa-Regular.ttf" Comfortaa-Regular.ttf fonts-comfortaa
copy /usr/share/doc/fonts-comfortaa/copyright Comfortaa-LICENSE.txt fonts-comfortaa

# --- Sounds --------------------------------------------------------------------------------
"$assets/sounds/make-sounds.sh" >/dev/null

# --- Pictures ------------------------------------------------------------------------------
cmake -S "$assets/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
images="$assets/images/main"
mkdir -p "$images"
rm -f "$images"/*.png # pictures the generator no longer makes must not linger
# Each picture at 1x and, as "<name>@2x.png" beside it, at twice the pixels for screens of
# twice the density. The other languages: the pictures whose words read differently, in a
# folder named by the language beside the Polish ones.
paint() { # paint <language> <folder>
    mkdir -p "$2"
    "$build/marblix-artgen" --fonts "$fonts" --lang "$1" "$2"
    local double
    double="$(mktemp -d)"
    "$build/marblix-artgen" --fonts "$fonts" --lang "$1" --scale 2 "$double"
    for picture in "$double"/*.png; do
        install -m 0644 "$picture" "$2/$(basename "${picture%.png}")@2x.png"
    done
    rm -rf "$double"
}
paint pl "$images"
languages=(en de fr es it pt_BR cs ru uk)
for language in "${languages[@]}"; do
    painted="$(mktemp -d)"
    paint "$language" "$painted"
    "$root/scripts/language-variants.sh" "$images" "$painted" "$images/$language"
    rm -rf "$painted"
done
if [ -n "$preview" ]; then
    "$build/marblix-artgen" --fonts "$fonts" --preview "$preview" "$images"
fi

# --- Resource list -------------------------------------------------------------------------
# Sorted in the C locale, so the list only changes when the files do.
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/">'
    (
        cd "$assets"
        {
            for language in "${languages[@]}"; do ls "images/main/$language"/*.png; done
            ls images/main/*.png
            ls sounds/*.wav
            ls fonts/*.otf fonts/*.ttf fonts/*.txt
        } | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
        # Debian ships Comic Neue as OpenType; the .ttf names are aliases of the same files.
        for face in Bold Regular; do
            echo "    <file alias=\"fonts/ComicNeue-$face.ttf\">fonts/ComicNeue-$face.otf</file>"
        done
    )
    echo '</qresource>'
    echo '</RCC>'
} >"$assets/assets.qrc"

echo "make-assets: $(ls "$images" | wc -l) pictures, $(ls "$assets"/sounds/*.wav | wc -l) clips," \
    "$(ls "$fonts" | wc -l) font files; images $(du -sh "$assets/images" | cut -f1)"
