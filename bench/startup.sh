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
MARBLIX_SEED=1 "$bin" >/dev/null 2>&1 &
pid=$!
sleep 3
peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
echo "resident memory (MB): steady $((rss / 1024)), peak $((peak / 1024))"
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
echo "CPU idle, nothing selected (% of a core over 10 s): $(echo "scale=2; ($t1 - $t0) * 100 / $hz / 10" | bc)"
# Select a ball: with the same seed, the driver tells where the new game put its balls.
sim=$(dirname "$bin")/../sim/marblix-sim
k=$(printf 'restart\ndump\n' | "$sim" | tail -1 | python3 -c 'import json,sys; b=json.load(sys.stdin)["board"]; print(next(i for i,c in enumerate(b) if c!="0"))')
x=$((k % 9)); y=$((k / 9))
wid=$(xdotool search --pid $pid | tail -1)
xdotool mousemove --window "$wid" $((219 + 8 + x * 56 + 28)) $((126 + 8 + y * 56 + 28)) click 1
sleep 1
t0=$(ticks); sleep 10; t1=$(ticks)
echo "CPU with a ball selected (% of a core over 10 s): $(echo "scale=2; ($t1 - $t0) * 100 / $hz / 10" | bc)"
kill $pid
