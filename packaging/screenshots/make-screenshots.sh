#!/usr/bin/env bash
# Takes the screenshots of the software-centre listing from the real game on a 1024 × 768
# virtual screen: the player window at start, the main window after a few moves, the settings
# window, and the main window in the meadow skin.
# Usage: make-screenshots.sh [PATH-TO-marblix]   (default: build/release/src/app/marblix)
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them) and the xshot tool.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/src/app/marblix}")
xshot=${XSHOT:-/work/shared/tools/xshot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$xshot" -g 1024x768x24 -s 3 -o "$work/player-window.png" -- "$game"
# Play (878, 595); after the opening animation a few moves; Ustawienia (300, 693); the skin
# list (420, 420) and its third entry, Łąka; Gotowe (660, 620).
"$xshot" -g 1024x768x24 -s 3 -o "$work/skin-meadow.png" -a "
  xdotool mousemove 878 595 click 1; sleep 7
  python3 '$here/play_moves.py' 18
  xdotool mousemove 600 740; sleep 6; import -window root '$work/main-window.png'
  xdotool mousemove 300 693 click 1; sleep 2; import -window root '$work/settings-window.png'
  xdotool mousemove 420 420 click 1; sleep 1; xdotool mousemove 370 467 click 1; sleep 2.5
  xdotool mousemove 660 620 click 1; sleep 2.5; xdotool mousemove 1000 760" -- "$game"

for f in player-window main-window settings-window skin-meadow; do
  convert "$work/$f.png" -strip "PNG24:$here/$f.png"
  echo "make-screenshots: $f.png"
done
