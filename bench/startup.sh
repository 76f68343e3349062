#!/usr/bin/env bash
# Start-up time (exec to the first drawn board), resident memory and idle CPU of the game
# under Xvfb. Usage: bench/startup.sh [path to marblix]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/src/app/marblix}
work=$(mktemp -d)
trap 'kill $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
# -noreset: a desktop's display server keeps running between programs. Left to reset when its
# last client leaves, Xvfb compiles its keyboard map again (some 60 ms of CPU in a child
# process), right when the next run starts.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" QT_AUDIO_BACKEND=none SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# (a) start-up: from exec to the moment the first board frame is handed to the display (the
# game prints it and leaves when MARBLIX_EXIT_AFTER_FIRST_FRAME is set), and to the end of the
# process. A bare Qt window of the same size, measured the same way, is the yardstick. The
# two alternate, run by run, so that both see the same moods of a shared machine; besides
# the medians of 5, the median of the five paired differences says what the game adds.
first_frame() { # program → "first-frame-ms exit-ms"
    local start line end
    start=$(date +%s%N)
    line=$(MARBLIX_EXIT_AFTER_FIRST_FRAME=1 "$1" 2>&1 >/dev/null | grep -m1 'first board frame at' || true)
    end=$(date +%s%N)
    echo "$(((${line//[^0-9]/} - start) / 1000000)) $(((end - start) / 1000000))"
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
bare=$(dirname "$bin")/../../bench/render/marblix-bench-bare-window
[ -x "$bare" ] || bare=""
# The program as a player's system holds it: read from the disk. Just linked, it sits in the
# page cache in the large pieces the linker wrote, which the kernel maps whole at the first
# read of any byte in them, so all of its pictures count as resident memory whether they are
# read or not (a megabyte more for every megabyte of pictures). Dropped from the cache, it is
# read back in small pieces by the warm-up run below.
sync "$bin" && dd if="$bin" iflag=nocache count=0 status=none || true
for program in $bare "$bin"; do # warm the caches
    MARBLIX_EXIT_AFTER_FIRST_FRAME=1 "$program" >/dev/null 2>&1 || true
done
game_first=(); game_exit=(); bare_first=(); added=()
for _ in 1 2 3 4 5; do
    read -r g ge < <(first_frame "$bin")
    game_first+=("$g"); game_exit+=("$ge")
    if [ -n "$bare" ]; then
        read -r b _ < <(first_frame "$bare")
        bare_first+=("$b"); added+=($((g - b)))
    fi
done
if [ -n "$bare" ]; then
    echo "bare Qt window: first frame (ms) ${bare_first[*]} median $(median "${bare_first[@]}")"
fi
echo "start-up to first board: first frame (ms) ${game_first[*]} median $(median "${game_first[@]}"); exit (ms) ${game_exit[*]} median $(median "${game_exit[@]}")"
if [ -n "$bare" ]; then
    echo "the game over the bare window, run by run (ms): ${added[*]} median $(median "${added[@]}")"
fi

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
# CPU time of the game's threads, from the scheduler's own accounting in nanoseconds (finer
# than the 10 ms ticks of /proc/<pid>/stat): one "thread nanoseconds" line per thread.
thread_ns() { for t in /proc/$pid/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat")"; done 2>/dev/null; }
# Three windows of 10 s each; the machine's own noise shows in the spread. A thread that ends
# within a window (Qt's pool lets idle threads go) is left out of it.
cpu_percent() {
    local runs=() before after
    for _ in 1 2 3; do
        before=$(thread_ns); sleep 10; after=$(thread_ns)
        runs+=("$(LC_ALL=C join <(LC_ALL=C sort <<<"$before") <(LC_ALL=C sort <<<"$after") |
            awk '{s += $3 - $2} END {printf "%.2f", s / 1e8}')")
    done
    echo "${runs[*]} median $(printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p)"
}
echo "CPU idle, nothing selected (% of a core, 3 × 10 s): $(cpu_percent)"
# Select a ball: the cell whose centre is most saturated holds one (the tiles are grey-blue).
sleep 2 # the new game's balls have dropped in
import -window root "$work/board.png"
best=0; bx=1; by=1
for y in 1 2 3 4 5 6 7 8 9; do
    for x in 1 2 3 4 5 6 7 8 9; do
        px=$((128 + 219 + 8 + (x - 1) * 56 + 22)); py=$((128 + 126 + 8 + (y - 1) * 56 + 22))
        sat=$(convert "$work/board.png" -crop 12x12+$px+$py -colorspace HSL -channel G -separate -format '%[fx:int(mean*1000)]' info:)
        if [ "$sat" -gt "$best" ]; then best=$sat; bx=$x; by=$y; fi
    done
done
echo "selecting the ball at column $bx, row $by"
xdotool mousemove $((128 + 219 + 8 + (bx - 1) * 56 + 28)) $((128 + 126 + 8 + (by - 1) * 56 + 28)) click 1
sleep 1
echo "CPU with a ball selected (% of a core, 3 × 10 s): $(cpu_percent)"
kill $pid
wait $pid 2>/dev/null || true # it saves the player on the way out
