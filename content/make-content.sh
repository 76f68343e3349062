#!/usr/bin/env bash
# Paints the skins (content/Skins/<name>/) and ball sets (content/Balls/*.png) that ship with
# the game, with the generator in assets/shell/generator. The skins' pictures that carry words
# get their variants in the other languages in a language folder beside them (main/en/…), as
# the built-in pictures have. Each skin carries its font as
# MyFont.TTF, copied unchanged from a Debian font package:
#   Noc   Play Bold       fonts-play        (Apache License 2.0)
#   Łąka  Comfortaa Bold  fonts-comfortaa   (SIL Open Font License 1.1)
# The results are committed, so building the game never needs this script.
#
# usage: content/make-content.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${MARBLIX_SHELLART_BUILD:-$root/build-shellart}"
play=/usr/share/fonts/truetype/play/Play-Bold.ttf
comfortaa=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
for font in "$play:fonts-play" "$comfortaa:fonts-comfortaa"; do
    [ -f "${font%%:*}" ] || { echo "make-content: ${font%%:*} is missing (install ${font##*:})" >&2; exit 1; }
done

cmake -S "$root/assets/shell/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
"$build/marblix-shellart" content "$here" "$play" "$comfortaa" "$root/assets/fonts"
# The other languages: the skins are painted again in each, and the pictures whose words read
# differently are kept in a folder named by the language beside the Polish ones.
languages=(en de fr es it pt_BR cs ru uk)
for language in "${languages[@]}"; do
    painted="$(mktemp -d)"
    "$build/marblix-shellart" content "$painted" "$play" "$comfortaa" "$root/assets/fonts" \
        "$language" >/dev/null
    for skin in "$painted"/Skins/*/; do
        name="$(basename "$skin")"
        while IFS= read -r -d '' folder; do
            ls "$skin$folder"/*.png >/dev/null 2>&1 || continue
            variants="$here/Skins/$name/$folder/$language"
            "$root/scripts/language-variants.sh" "$here/Skins/$name/$folder" "$skin$folder" "$variants"
            rmdir --ignore-fail-on-non-empty "$variants"
        done < <(cd "$skin" && find . -type d -print0)
    done
    rm -rf "$painted"
done
# "Marblix": the built-in look, made of the windows' own pictures (run after their generators).
"$build/marblix-shellart" classic "$here" "$root/assets/images/main" "$root/assets/shell/images" \
    "$root/assets/players"
# The fonts' licences travel with them.
install -m 0644 /usr/share/doc/fonts-play/copyright "$here/Skins/Noc/MyFont-LICENSE.txt"
install -m 0644 /usr/share/doc/fonts-comfortaa/copyright "$here/Skins/Łąka/MyFont-LICENSE.txt"
echo "make-content: $(find "$here/Skins" "$here/Balls" -type f | wc -l) files, $(du -sh "$here/Skins" "$here/Balls" | cut -f1 | paste -sd' ')"
