#!/usr/bin/env bash
# How long the game keeps its window from answering while balls slide: the game on its own
# Xvfb with the slowest ball speed is played by the pointer (a ball of a seeded game moved
# across the board and back),
# while a second program asks its main window every 2 ms whether it is still there (the
# window manager's _NET_WM_PING) and times each answer. Prints, for each game binary given,
# the number of pings and the median, 99th percentile and longest answer time in ms.
#
#   bench/render/ping_during_slides.sh GAME [GAME ...]
#
# Needs Xvfb, xdotool, python3 and libxcb's headers (libxcb1-dev); not part of ctest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d /tmp/marblix-ping-XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
c++ -O2 -std=c++20 -o "$work/x-ping" "$here/x_ping.cpp" -lxcb

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

echo "| game | pings | median ms | p99 ms | longest ms |"
echo "|---|---|---|---|---|"
for game in "$@"; do
    home=$work/home-$(date +%s%N)
    mkdir -p "$home/.config/Marblix" "$home/run"
    chmod 700 "$home/run"
    printf '[General]\nSliderBallSpeed=0\nSoundOn=0\n' >"$home/.config/Marblix/Marblix.conf"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_RUNTIME_DIR=$home/run MARBLIX_SEED=5 SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
    pid=$!
    pids+=($pid)
    for _ in $(seq 300); do
        [ "$(xdotool search --onlyvisible --class marblix 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    sleep 0.5
    xdotool mousemove 1006 723 click 1 # Play
    sleep 1
    window=$(xdotool search --onlyvisible --name '^Marblix' | head -n1)
    "$work/x-ping" "$window" 100000 2 >"$work/pings" &
    pinger=$!
    # A ball of the seeded game goes across the board and back, again and again.
    from="773 512" to="383 290"
    for _ in $(seq 1 10); do
        xdotool mousemove $from click 1
        sleep 0.3
        xdotool mousemove $to click 1
        sleep 2.5
        swap=$from from=$to to=$swap
    done
    kill "$pinger" 2>/dev/null || true
    wait "$pinger" 2>/dev/null || true
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    python3 - "$game" "$work/pings" <<'PY'
import statistics, sys
t = sorted(float(x) for x in open(sys.argv[2]) if x.strip())
p99 = t[min(len(t) - 1, int(len(t) * 0.99))]
print(f"| {sys.argv[1]} | {len(t)} | {statistics.median(t):.2f} | {p99:.2f} | {t[-1]:.2f} |")
PY
done
