#!/bin/bash
# The game as a screen reader sees it, through AT-SPI: the game on its own X display and its
# own session bus with the accessibility registry, read by screen_reader_test.py.
# Usage: screen_reader_test.sh <path of marblix> <pl|en>
set -u
game=$1 language=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid=
cleanup() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh test)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Marblix" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/Marblix/Marblix.conf"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
exec 3>&-
export DISPLAY=":$(head -n1 "$work/display")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_AUDIO_BACKEND=none MARBLIX_SEED=7
export MARBLIX_GAME=$game MARBLIX_LANGUAGE=$language

# The registry and the game on a session bus of their own; the reader runs beside them.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    "$MARBLIX_GAME" >"'"$work"'/game.log" 2>&1 &
    game=$!
    timeout 90 /usr/bin/python3 "'"$here"'/screen_reader_test.py"
    status=$?
    kill $game 2>/dev/null; wait $game 2>/dev/null
    kill $launcher 2>/dev/null
    exit $status' 2> >(grep -v -e "dbus-daemon" -e "SpiRegistry" >&2)
status=$?
[ $status -eq 0 ] || { echo "--- game output"; cat "$work/game.log"; }
exit $status
