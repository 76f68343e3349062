#!/usr/bin/env bash
# Makes the flags at twice the size, 36 × 24, for screens of two device pixels a pixel (the
# top-list page's srcset): flags@2x/<cc>.png and flags@2x.qrc, which lists them under
# flags/<cc>@2x.png. The PNGs are committed, so a build needs neither this script nor its tools.
#
# Source: the SVG flags of the npm package flag-icons (MIT licence, 4 × 3 versions), fetched
# with `npm pack`, drawn at 320 × 200 and scaled down to a 32 × 20 inside, with the same
# rounded frame and soft light from above as the 18 × 12 set (make-flags.sh). The package
# lacks the Netherlands Antilles, drawn here. Needs npm, rsvg-convert (librsvg2-bin) and
# ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
table="$here/../../src/core/countries.cpp"
version=7.6.0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in npm rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "make-flags-2x: $tool is missing" >&2; exit 1; }
done
(cd "$work" && npm pack --silent "flag-icons@$version" >/dev/null && tar xzf flag-icons-*.tgz)
svg_dir="$work/package/flags/4x3"

codes=$(grep -oE '^ *\{"[^"]*", "[A-Z]{2}"' "$table" | grep -oE '[A-Z]{2}"$' | tr -d '"' | tr 'A-Z' 'a-z')
out="$here/flags@2x"
mkdir -p "$out"
for cc in $codes; do
    if [ -f "$svg_dir/$cc.svg" ]; then
        rsvg-convert -w 320 -h 200 "$svg_dir/$cc.svg" -o "$work/big.png"
    elif [ "$cc" = an ]; then
        # The Netherlands Antilles: white, a red upright and a blue band with five white stars.
        convert -size 320x200 xc:white -fill '#cf142b' -draw 'rectangle 140,0 179,199' \
            -fill '#012a87' -draw 'rectangle 0,80 319,119' -fill white \
            -draw 'circle 110,100 114,100' -draw 'circle 130,88 134,88' -draw 'circle 190,88 194,88' \
            -draw 'circle 210,100 214,100' -draw 'circle 160,112 164,112' "$work/big.png"
    else
        echo "make-flags-2x: no flag for $cc" >&2
        exit 1
    fi
    convert "$work/big.png" -filter Lanczos -resize '32x20!' -bordercolor none -border 2 \
        \( -size 36x24 gradient:'rgba(255,255,255,0.35)-rgba(255,255,255,0)' \) -compose over -composite \
        \( -size 36x24 xc:none -fill none -stroke 'rgba(40,40,40,0.55)' -strokewidth 2 \
           -draw 'roundrectangle 1,1 35,23 3,3' \) -compose over -composite \
        \( -size 36x24 xc:black -fill white -draw 'roundrectangle 0,0 35,23 3.2,3.2' \) \
        -alpha off -compose copy_opacity -composite \
        -define png:exclude-chunks=date,time -strip "PNG32:$out/$cc.png"
done

{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/">'
    for cc in $codes; do
        echo "    <file alias=\"flags/$cc@2x.png\">flags@2x/$cc.png</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} > "$here/flags@2x.qrc"
echo "make-flags-2x: $(echo "$codes" | wc -l) flags written to $out"
