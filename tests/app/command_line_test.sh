#!/bin/bash
# The game's command line, on the real program: --help and --version answer on standard output
# without a display, anything unknown is refused with status 2, Qt's options still reach Qt,
# and a display that cannot be opened ends in one line and status 1.
# Usage: command_line_test.sh <path of marblix>
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run <env assignments...> -- <arguments...>: sets status, out, err
run() {
    local vars=()
    while [ "$1" != "--" ]; do vars+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_RUNTIME_DIR="$home" QT_AUDIO_BACKEND=none "${vars[@]}" \
        timeout -s KILL 60 "$game" "$@" >"$home/out" 2>"$home/err"
    status=$?
    out=$(cat "$home/out")
    err=$(cat "$home/err")
}
expect() { # description expected-status
    [ "$status" -eq "$2" ] || fail "$1: status $status, expected $2 (stderr: $err)"
}

for option in --help -h; do
    run -- "$option"
    expect "$option without a display" 0
    grep -q '^Usage: .*marblix \[Qt options\]' <<<"$out" || fail "$option: no usage on stdout"
    grep -q -- '--version' <<<"$out" || fail "$option: the usage does not list --version"
    [ -z "$err" ] || fail "$option wrote to stderr: $err"
done

run -- --version
expect "--version without a display" 0
[ "$(head -n1 <<<"$out")" = "Marblix 5.0" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to stderr: $err"
run DISPLAY=:1 -- -platform offscreen --version
expect "--version after a Qt option" 0

for option in --bogus -x stray; do
    run -- "$option"
    expect "$option" 2
    grep -qF -- "$option" <<<"$err" || fail "$option: stderr does not name it: $err"
    grep -q '^Usage: ' <<<"$err" || fail "$option: no usage on stderr"
    [ -z "$out" ] || fail "$option wrote to stdout: $out"
done

# No display at all, a display that is not there, a compositor that is not there.
for vars in "MARBLIX_NONE=1" "DISPLAY=:7391" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=marblix-none"; do
    # shellcheck disable=SC2086
    run $vars --
    expect "no display ($vars)" 1
    [ "$(wc -l <"$home/err")" -eq 1 ] || fail "no display ($vars): not one line: $err"
    grep -q '^marblix: cannot open a display' <<<"$err" || fail "no display ($vars): '$err'"
done
[ ! -e "$home/core" ] || fail "a core dump was left"

# Qt's own option chooses the platform.
run MARBLIX_EXIT_AFTER_FIRST_FRAME=1 -- -platform offscreen
expect "-platform offscreen" 0
grep -q 'first board frame' <<<"$err$out" || fail "-platform offscreen: no first picture: $err"

[ "$failures" -eq 0 ] && echo PASS
exit $((failures > 0))
