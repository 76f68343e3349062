#!/bin/bash
# A start that never reaches its first picture must not stop the next one: the game itself,
# started with a player whose stored skin would hang it (a playing area 2147483647 pixels
# wide, a font that is a named pipe). The next start reaches its first picture in the built-in
# look, and the player's stored choice stays as it was.
# Usage: safe_start_test.sh <path of marblix>
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
config=$home/.config/Marblix
skin=$home/.local/share/Marblix/Skins/AAA   # sorts first: skin number 0
mkdir -p "$config" "$skin"
printf '[Board]\nWidth=2147483647\n' >"$skin/skin.all"
mkfifo "$skin/MyFont.TTF"
printf '[General]\nLastUser=1\n\n[1]\nUserSkin=0\nUserBalls=0\n' >"$config/Marblix.conf"

start() { # seconds; prints the game's output, returns its exit status
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy MARBLIX_EXIT_AFTER_FIRST_FRAME=1 \
        timeout -s KILL "$1" "$game" 2>&1
}
fail() { echo "FAIL: $*"; exit 1; }

# The first start may hang on the skin (it is then killed) or refuse it; either way, a start
# that did not get through is what the game finds next time.
start 5 >/dev/null
[ -e "$config/starting" ] || touch "$config/starting"

for run in 1 2; do
    output=$(start 30) || fail "start $run after the failed one did not reach its first picture"
    grep -q 'first board frame' <<<"$output" || fail "start $run: no first picture"
    [ ! -e "$config/starting" ] || fail "start $run left its marker"
    [ -e "$config/built-in-look" ] || fail "start $run does not keep the built-in look"
    grep -q '^UserSkin=0$' "$config/Marblix.conf" || fail "start $run changed the stored skin"
    grep -q '^UserBalls=0$' "$config/Marblix.conf" || fail "start $run changed the stored balls"
done
echo "PASS"
