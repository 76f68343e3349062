#!/bin/bash
# The game itself with a sound server that stops answering: a private PulseAudio server,
# stopped with SIGSTOP once the game runs. The game is played with the pointer (Play, clicks on
# the board, each with its clip), must still answer a key that changes its picture, must close
# on SIGTERM and save, and must write nothing on standard error. Then the same with no sound
# server at all.
# Usage: stalled_sound_server_test.sh <path of marblix>
set -u
game=$1
for tool in pulseaudio pactl Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 0; }
done
work=$(mktemp -d /tmp/marblix-stall-XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null; kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
disown; pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/pulse"
chmod 700 "$work/pulse"
server=unix:$work/pulse/native
HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse XDG_CONFIG_HOME=$work/pulse \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=error \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    -L "module-null-sink sink_name=marblix" >/dev/null 2>&1 &
pulse=$!; disown
pids+=($pulse)
for _ in $(seq 100); do pactl -s "$server" info >/dev/null 2>&1 && break; sleep 0.05; done
pactl -s "$server" info >/dev/null 2>&1 || fail "the private sound server did not start"

# run <case> <sound server address> <stop the server?>
run() {
    local name=$1 address=$2 stop=$3
    local home=$work/home-$name
    mkdir -p "$home/.config" "$home/.local/share" "$home/run"
    chmod 700 "$home/run"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_RUNTIME_DIR=$home/run PULSE_SERVER=$address MARBLIX_SEED=5 \
        "$game" >/dev/null 2>"$work/err" &
    local pid=$!
    pids+=($pid)
    sleep 2 # the player window is up and the sound module loaded
    [ "$stop" = stop ] && kill -STOP "$pulse"
    xdotool mousemove 1006 723 click 1 # Play
    sleep 0.5
    # empty cells with no ball chosen (the error clip each), then a ball of the seeded game and
    # empty cells (moves)
    for cell in "300 300" "350 400" "420 330" "773 512" "400 400" "500 500" "560 360"; do
        xdotool mousemove $cell click 1
        sleep 0.2
    done
    import -window root "$work/before.png"
    xdotool key f # the frame rate's caption
    sleep 0.5
    import -window root "$work/after.png"
    if compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null; then
        fail "$name: the game no longer answers"
    fi
    kill -TERM "$pid"
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    kill -0 "$pid" 2>/dev/null && fail "$name: SIGTERM did not end the game"
    wait "$pid" || fail "$name: the game ended with status $?"
    grep -q '^Punkty=' "$home/.config/Marblix/Marblix.conf" 2>/dev/null ||
        fail "$name: the game was not saved"
    [ -s "$work/err" ] && fail "$name: output on standard error"
    [ "$stop" = stop ] && kill -CONT "$pulse"
    return 0
}

run stopped "$server" stop
run gone "unix:$work/no-server/native" keep
echo "PASS"
