#!/bin/bash
# The game as a Wayland client of Debian's weston.
#  1. weston headless: the game starts and shows its window, a second start ends at once and
#     leaves the first running, and the end of the session (SIGTERM) saves the game.
#  2. weston inside Xvfb, driven by a real pointer (xdotool): a drag by the background moves
#     the window, Play, Hide hides the game, a second start shows it again, and the close
#     button ends the game and saves it. A press on the board or with Ctrl held moves nothing.
# Neither run may print a Wayland warning. The output is 1024 x 768 without weston's panel, so
# weston places each window of the game's size at the top left corner.
# Usage: wayland_smoke_test.sh <path of marblix>
set -u
game=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in weston weston-screenshooter Xvfb xdotool convert compare; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/setup.sh test)"; exit 1; }
done
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "FAIL: Qt's Wayland platform missing (qt6-wayland)"; exit 1; }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/shots"
background=305070
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$background
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
home=$work/home
config=$home/.config/Marblix/Marblix.conf

start_weston() { # socket backend-options...
    local socket=$1
    shift
    weston --config="$work/weston.ini" --socket="$socket" --debug --use-pixman \
        --width=1024 --height=768 "$@" >"$work/weston-$socket.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0; sleep 0.1; done
    echo "FAIL: weston did not start:"; cat "$work/weston-$socket.log"; exit 1
}
run_game() { # socket log [environment...]: starts the game in the background, sets game_pid
    local socket=$1 log=$2
    shift 2
    env -u DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
        QT_AUDIO_BACKEND=none "$@" "$game" >>"$log" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
}
second_start() { # socket log: a second start ends at once, with status 0
    env -u DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$1" \
        QT_AUDIO_BACKEND=none XDG_ACTIVATION_TOKEN=smoke-test-token \
        timeout 20 "$game" >>"$2" 2>&1 || fail "the second start ended with status $?"
}
shot() { # socket file: weston's picture of its output
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && WAYLAND_DISPLAY=$1 timeout 10 weston-screenshooter >/dev/null 2>&1)
    mv "$work/shots"/wayland-screenshot*.png "$2" 2>/dev/null
}
centre() { convert "$1" -format '%[hex:p{512,384}]' info: 2>/dev/null | cut -c1-6 | tr A-F a-f; }
wait_centre() { # socket shown|hidden what: waits until the middle shows the game or not
    local file=$work/centre.png
    for _ in $(seq 60); do
        shot "$1" "$file"
        local c
        c=$(centre "$file")
        if [ -n "$c" ]; then
            [ "$2" = shown ] && [ "$c" != "$background" ] && return 0
            [ "$2" = hidden ] && [ "$c" = "$background" ] && return 0
        fi
        sleep 0.25
    done
    fail "$3"
    return 1
}
no_wayland_warnings() { # log what
    if grep -Eiq 'wayland|qt\.qpa|xdg|wl_' "$1"; then
        fail "$2 printed Wayland warnings:"
        cat "$1"
    fi
}
saved_after() { # marker what: the settings file was written after the marker
    [ -f "$config" ] && [ "$config" -nt "$1" ] || fail "$2: the game was not saved"
}
wait_exit() { # pid what
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then
        fail "$2: the game did not end"
        return
    fi
    wait "$1"
    local status=$?
    [ "$status" -eq 0 ] || fail "$2: the game ended with status $status"
}

# ---- 1. headless ----
start_weston headless --backend=headless-backend.so
log=$work/headless.log
run_game headless "$log"
wait_centre headless shown "headless: the game's window did not appear"
second_start headless "$log"
kill -0 "$game_pid" 2>/dev/null || fail "headless: the first game ended at the second start"
touch "$work/marker"
sleep 1 # the marker's time stamp is older than the save
kill -TERM "$game_pid"
wait_exit "$game_pid" "headless: SIGTERM"
saved_after "$work/marker" "headless: SIGTERM"
no_wayland_warnings "$log" "headless"

# ---- 2. a real pointer ----
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1100x820x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
start_weston nested --backend=x11-backend.so
x() { xdotool "$@"; }
log=$work/pointer.log
run_game nested "$log"
wait_centre nested shown "pointer: the game's window did not appear"
shot nested "$work/before.png"
# The pointer enters weston's window from outside, then drags the player window by its
# background 100 to the right and 60 down.
x mousemove 1090 810 sleep 0.2 mousemove 150 420 sleep 0.2 mousedown 1 sleep 0.1
for _ in $(seq 10); do x mousemove_relative -- 10 6 sleep 0.03; done
x mouseup 1 sleep 0.5
shot nested "$work/after.png"
convert "$work/before.png" -crop 300x50+350+45 +repage "$work/title-before.png"
convert "$work/after.png" -crop 300x50+450+105 +repage "$work/title-after.png"
moved=$(compare -metric AE -fuzz 10% "$work/title-before.png" "$work/title-after.png" null: 2>&1)
[ "${moved%%.*}" -lt 300 ] 2>/dev/null ||
    fail "pointer: the dragged window did not move with the pointer ($moved pixels differ)"
x mousemove 979 663 click 1 sleep 0.5 # Play, where the window stands now
shot nested "$work/played.png"
drag() { # x y [key]: presses at x y, with the key held when given, and moves 100 right, 60 down
    [ $# -gt 2 ] && x keydown "$3"
    x mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.1
    for _ in $(seq 10); do x mousemove_relative -- 10 6 sleep 0.03; done
    x mouseup 1 sleep 0.5
    [ $# -gt 2 ] && x keyup "$3"
    x mousemove_relative -- -100 -60 sleep 0.2
}
title_at() { # shot dx dy: whether the main window's title stands dx right, dy down
    convert "$work/played.png" -crop 280x90+340+20 +repage "$work/t0.png"
    convert "$1" -crop 280x90+$((340 + $2))+$((20 + $3)) +repage "$work/t1.png"
    local d
    d=$(compare -metric AE -fuzz 10% "$work/t0.png" "$work/t1.png" null: 2>&1)
    [ "${d%%.*}" -lt 300 ] 2>/dev/null
}
drag 480 388 # on the board
shot nested "$work/board-drag.png"
title_at "$work/board-drag.png" 0 0 || fail "pointer: a drag on the board moved the window"
drag 150 60 ctrl # the background, Ctrl held
shot nested "$work/ctrl-drag.png"
title_at "$work/ctrl-drag.png" 0 0 || fail "pointer: a drag with Ctrl held moved the window"
drag 150 60 # the background
shot nested "$work/main-drag.png"
title_at "$work/main-drag.png" 100 60 || fail "pointer: the main window did not follow a drag"
# Back to the corner, where the buttons below are looked for.
x mousemove 250 120 sleep 0.2 mousedown 1 sleep 0.1
for _ in $(seq 10); do x mousemove_relative -- -10 -6 sleep 0.03; done
x mouseup 1 sleep 0.5
x mousemove 876 664 click 1 # Hide on the main window
wait_centre nested hidden "pointer: Hide did not hide the game"
second_start nested "$log"
wait_centre nested shown "pointer: a second start did not show the hidden game again"
# A new game, so that there is something new to save.
x mousemove 950 565 click 1 sleep 0.5
touch "$work/marker"
sleep 1
x mousemove 985 33 click 1 # the close button
wait_exit "$game_pid" "pointer: the close button"
saved_after "$work/marker" "pointer: the close button"
no_wayland_warnings "$log" "pointer"

[ "$failures" -eq 0 ] && echo PASS
exit $((failures > 0))
