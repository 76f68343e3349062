#!/usr/bin/env bash
# Start-up time (exec to the first drawn board), resident memory and idle CPU of the game
# under Xvfb. Usage: bench/startup.sh [path to marblix]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/src/app/marblix}
work=$(mktemp -d)
trap 'kill $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" QT_AUDIO_BACKEND=none
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# (a) start-up: median of 5 runs that leave right after the first board frame.
MARBLIX_EXIT_AFTER_FIRST_FRAME=1 "$bin" >/dev/null 2>&1 || true # warm the caches
times=()
for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    MARBLIX_EXIT_AFTER_FIRST_FRAME=1 "$bin" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to first board (ms): ${times[*]} median ${sorted[2]}"

# (b) memory and (c) CPU: run the game, read /proc.
"$bin" >/dev/null 2>&1 &
pid=$!
sleep 3
# Play: the player window opens over the board at start.
wid=$(xdotool search --pid $pid | tail -1)
xdotool mousemove 128 128 mousemove_relative 879 603 click 1
sleep 1
peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
echo "resident memory (MB): steady $((rss / 1024)), peak $((peak / 1024))"
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
echo "CPU idle, nothing selected (% of a core over 10 s): $(echo "scale=2; ($t1 - $t0) * 100 / $hz / 10" | bc)"
# Select a ball: the cell whose centre varies most in a screenshot holds one.
import -window root "$work/board.png"
best=0; bx=1; by=1
for y in 1 2 3 4 5 6 7 8 9; do
    for x in 1 2 3 4 5 6 7 8 9; do
        px=$((128 + 219 + 8 + (x - 1) * 56 + 18)); py=$((128 + 126 + 8 + (y - 1) * 56 + 18))
        sd=$(convert "$work/board.png" -crop 20x20+$px+$py -format '%[fx:int(standard_deviation*100000)]' info:)
        if [ "$sd" -gt "$best" ]; then best=$sd; bx=$x; by=$y; fi
    done
done
xdotool mousemove $((128 + 219 + 8 + (bx - 1) * 56 + 28)) $((128 + 126 + 8 + (by - 1) * 56 + 28)) click 1
sleep 1
t0=$(ticks); sleep 10; t1=$(ticks)
echo "CPU with a ball selected (% of a core over 10 s): $(echo "scale=2; ($t1 - $t0) * 100 / $hz / 10" | bc)"
kill $pid
