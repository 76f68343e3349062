#!/bin/bash
# Files left at the game's names by hand, by a power cut or by another program never hang a
# start, never keep it from playing without a word, and are never written through: the game
# itself, started on each case, must reach its first picture in time, and what it could not
# read is still there as it was.
# Usage: hostile_files_test.sh <path of marblix>
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

start() { # home seconds; prints the game's output, returns its exit status
    HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.local/share \
        QT_QPA_PLATFORM=offscreen QT_AUDIO_BACKEND=none MARBLIX_EXIT_AFTER_FIRST_FRAME=1 \
        timeout -s KILL "$2" "$game" 2>&1
}

# check <name> <setup> <after> [asks]: both run in the case's home with $config, $users and
# $outside set. With "asks", the settings cannot be written, so at its close the game waits
# for the player to say whether to close without saving: it is killed there.
check() {
    local name=$1 setup=$2 after=$3 asks=${4:-}
    local home=$work/$name
    config=$home/.config/Marblix users=$home/.local/share/Marblix/Users outside=$home/outside
    mkdir -p "$config" "$users" "$outside"
    (cd "$home" && eval "$setup") || { echo "FAIL $name: setup"; failures=$((failures + 1)); return; }
    local output status
    output=$(start "$home" "$([ -n "$asks" ] && echo 6 || echo 20)")
    status=$?
    [ -n "$asks" ] && [ $status -eq 137 ] && status=0
    if [ $status -ne 0 ] || ! grep -q 'first board frame' <<<"$output"; then
        echo "FAIL $name: no first picture (status $status)"
        echo "$output" | tail -5
        failures=$((failures + 1))
        return
    fi
    if ! (cd "$home" && eval "$after"); then
        echo "FAIL $name: $after"
        failures=$((failures + 1))
        return
    fi
    echo "ok   $name"
}

lock='$config/Marblix.conf.game.lock'
host=$(uname -n)

# The settings file and the lock as pipes: refused at once; the settings pipe is left alone.
check settings-fifo 'mkfifo $config/Marblix.conf' '[ -p $config/Marblix.conf ]' asks
check settings-folder 'mkdir $config/Marblix.conf' '[ -d $config/Marblix.conf ]' asks
check config-folder-a-file 'rm -r $config && echo file >$config' '[ -f $config ]' asks
check lock-fifo "mkfifo $lock" "[ -f $lock ] && [ ! -p $lock ]"
check settings-lock-fifo 'mkfifo $config/Marblix.conf.lock' 'true'
# Lock files no running game holds.
check lock-empty-folder "mkdir $lock" "[ -f $lock ]"
check lock-folder "mkdir -p $lock/inside" "[ -d $lock/inside ]"
check lock-empty "touch $lock" 'true'
check lock-garbage "head -c 300 /dev/urandom >$lock" 'true'
check lock-old-garbage "printf 'garbage\n\x01\x02' >$lock && touch -d '30 days ago' $lock" 'true'
check lock-other-host "printf '4000000\nmarblix\nsomewhere-else\n' >$lock" 'true'
check lock-live-process "printf '1\nmarblix\n$host\n' >$lock" 'true'
check lock-link "echo keep >\$outside/target && ln -s \$outside/target $lock" \
    "[ \"\$(cat \$outside/target)\" = keep ] && [ ! -L $lock ]"
check lock-hard-link "echo keep >\$outside/target && ln \$outside/target $lock" \
    "[ \"\$(cat \$outside/target)\" = keep ]"
# Marker files of the start as pipes.
check starting-fifo 'mkfifo $config/starting' '[ ! -e $config/starting ]'
check starting-folder 'mkdir $config/starting' '[ ! -e $config/starting ]'
check built-in-look-fifo 'mkfifo $config/built-in-look' 'true'
# Photos the game cannot read are shown as the default portrait and kept as they are.
users1='printf "[General]\nLastUser=1\nUser1Name=Ala\n" >$config/Marblix.conf'
check photo-fifo "$users1 && mkfifo \$users/1.jpg" '[ -p $users/1.jpg ]'
check photo-folder "$users1 && mkdir \$users/1.jpg" '[ -d $users/1.jpg ]'
check photo-garbage "$users1 && echo 'not a picture' >\$users/1.jpg" \
    '[ "$(cat $users/1.jpg)" = "not a picture" ]'
check photo-link-to-garbage "$users1 && echo keep >\$outside/target && ln -s \$outside/target \$users/1.jpg" \
    '[ "$(cat $outside/target)" = keep ] && [ -L $users/1.jpg ]'
check photo-dangling-link "$users1 && ln -s \$outside/missing \$users/1.jpg" \
    '[ -L $users/1.jpg ] && [ ! -e $outside/missing ]'
check users-file "$users1 && rmdir \$users && echo file >\$users" '[ -f $users ]'
if command -v convert >/dev/null; then
    # A camera's picture, larger than Qt decodes at full size by default.
    check photo-large "$users1 && convert -size 8000x6000 xc:'#3070c0' -quality 50 \$users/1.jpg && md5sum \$users/1.jpg >sum" \
        'md5sum -c --quiet sum'
fi

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "PASS"
