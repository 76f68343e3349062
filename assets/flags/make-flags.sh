#!/usr/bin/env bash
# Makes the 18 × 12 country flags, named by lowercase alpha-2 code, and flags.qrc that lists
# them under flags/<cc>.png. Run once after the country table changes; the PNGs are committed,
# so a build does not need this script or its tools.
#
# Source: the public-domain 16 × 11 flag set (Debian package famfamfam-flag-png). Its own
# 1-pixel frame is cut off, the 14 × 9 inside is scaled to 16 × 10, and every flag gets the same
# rounded frame and a soft light from above. The few countries the set lacks are drawn here at
# 10 × scale and scaled down, so their edges are smooth. Needs ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src_dir="${FLAG_SOURCE:-/usr/share/flags/countries/16x11}"
table="$here/../../src/core/countries.cpp"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ -d "$src_dir" ] || { echo "make-flags: $src_dir missing (apt-get install famfamfam-flag-png)" >&2; exit 1; }
command -v convert >/dev/null || { echo "make-flags: ImageMagick's convert is missing" >&2; exit 1; }

# The inside of a flag, 16 × 10, into $work/<cc>.png.
inside_from_set() { # cc source-cc
    convert "$src_dir/$2.png" -crop 14x9+1+1 +repage -filter Lanczos -resize '16x10!' "$work/$1.png"
}

# Drawn at 160 × 100, then scaled down.
draw() { # cc convert-arguments...
    local cc="$1"
    shift
    convert -size 160x100 "$@" -filter Lanczos -resize '16x10!' "$work/$cc.png"
}

draw_missing() {
    case "$1" in
    aq) # Antarctica: the white continent on blue.
        draw aq xc:'#3a7dce' -fill white -stroke 'rgba(255,255,255,0.9)' -strokewidth 2 \
            -draw 'polygon 40,30 52,22 60,30 74,20 96,18 112,26 124,30 130,44 126,58 118,70 104,78 88,80 72,78 58,72 48,62 50,52 42,46 30,40 20,34 26,30' ;;
    bl | mf) # Saint Barthélemy and Saint Martin fly the French tricolour.
        draw "$1" xc:white -fill '#002395' -draw 'rectangle 0,0 53,99' \
            -fill '#ed2939' -draw 'rectangle 107,0 159,99' ;;
    gg) # Guernsey: red cross of St George with the gold cross of Normandy on it.
        draw gg xc:white -fill '#e8112d' -draw 'rectangle 0,38 159,61' -draw 'rectangle 68,0 91,99' \
            -fill '#f9dd16' -draw 'rectangle 44,46 115,53' -draw 'rectangle 76,20 83,79' ;;
    im) # Isle of Man: the three legs on red.
        draw im xc:'#cf142b' -fill none -stroke white -strokewidth 13 -draw 'stroke-linecap round' \
            -draw 'polyline 80,50 80,18 100,12' -draw 'polyline 80,50 52,66 52,88' \
            -draw 'polyline 80,50 108,66 126,56' \
            -fill '#f9d616' -stroke none -draw 'circle 80,50 80,56' ;;
    je) # Jersey: red saltire on white, a red shield under a gold crown at the top.
        draw je xc:white -stroke '#df112d' -strokewidth 13 -draw 'line 0,0 159,99' -draw 'line 0,99 159,0' \
            -stroke none -fill '#f9dd16' -draw 'rectangle 70,4 90,12' \
            -fill '#df112d' -stroke '#f9dd16' -strokewidth 2 -draw 'path "M 68,14 L 92,14 L 92,30 Q 80,42 68,30 Z"' ;;
    *) echo "make-flags: no flag for $1" >&2; exit 1 ;;
    esac
}

codes=$(grep -oE '^ *\{"[^"]*", "[A-Z]{2}"' "$table" | grep -oE '[A-Z]{2}"$' | tr -d '"' | tr 'A-Z' 'a-z')
count=$(echo "$codes" | wc -l)
[ "$count" -eq 246 ] || { echo "make-flags: expected 246 countries in $table, found $count" >&2; exit 1; }

for cc in $codes; do
    if [ -f "$src_dir/$cc.png" ]; then
        inside_from_set "$cc" "$cc"
    else
        draw_missing "$cc"
    fi
    convert "$work/$cc.png" -bordercolor none -border 1 \
        \( -size 18x12 gradient:'rgba(255,255,255,0.35)-rgba(255,255,255,0)' \) -compose over -composite \
        \( -size 18x12 xc:none -fill none -stroke 'rgba(40,40,40,0.55)' -strokewidth 1 \
           -draw 'roundrectangle 0.5,0.5 17.5,11.5 1.5,1.5' \) -compose over -composite \
        \( -size 18x12 xc:black -fill white -draw 'roundrectangle 0,0 17,11 1.6,1.6' \) \
        -alpha off -compose copy_opacity -composite \
        -define png:exclude-chunks=date,time -strip "PNG32:$here/$cc.png"
done

{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/">'
    for cc in $codes; do
        echo "    <file alias=\"flags/$cc.png\">$cc.png</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} > "$here/flags.qrc"
echo "make-flags: $count flags written to $here"
