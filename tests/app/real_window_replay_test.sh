#!/bin/bash
# Games played in the real window by the pointer, with random pauses that land inside slides,
# vanishing lines and the score counter, some of them on a machine with every core busy, each
# ended by Ctrl+Q. Most moves are chosen from a screenshot of the board (the move that makes
# the longest line, so that lines vanish and points count up), the rest are random clicks on
# the board and the bonus panel. The game stores its replay (`SaveR`) with the saved game; played again by
# marblix-sim it must give exactly the stored board, undo snapshot, preview, bonuses and score.
# Usage: real_window_replay_test.sh <path of marblix> <path of marblix-sim> [games]
set -u
game=$1
sim=$2
games=${3:-4}
for tool in Xvfb xdotool python3 import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 0; }
done
work=$(mktemp -d /tmp/marblix-replay-XXXXXX)
pids=()
hogs=()
stop_hogs() {
    local hog
    for hog in "${hogs[@]}"; do kill -KILL "$hog" 2>/dev/null; done
    hogs=()
}
cleanup() {
    local p
    stop_hogs
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    if [ -n "${MARBLIX_TEST_KEEP:-}" ] && command -v import >/dev/null; then
        import -window root "$MARBLIX_TEST_KEEP/failure.png" 2>/dev/null
        cp "$work"/err-* "$MARBLIX_TEST_KEEP/" 2>/dev/null
    fi
    exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
disown; pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

# The main window is centred on the screen: cell (column, row) of the board, and the panel's
# bonus buttons (disabled ones ignore the click, as for a player).
cell() { echo "$((383 + ($1 - 1) * 56)) $((290 + ($2 - 1) * 56))"; }
bonuses=("965 333" "1052 333" "1014 377" "1014 404" "1014 430" "1014 457" "1013 490" "1014 592")
pauses=(0 0.02 0.05 0.1 0.2 0.35 0.6 1.0 1.6)

# The move that makes the longest line on the board as the screen shows it (default skin and
# ball set): "x1 y1 x2 y2" of the ball and the cell to click, or nothing.
cat >"$work/bot.py" <<'PY'
import subprocess, sys, random
def board_cells(png):
    data = subprocess.run(["convert", png, "-crop", "520x520+347+254", "+repage", "ppm:-"], capture_output=True, check=True).stdout
    # P6 header
    parts = data.split(b"\n", 3)
    w, h = map(int, parts[1].split()); px = parts[3]
    def patch(x, y):
        r = g = b = n = 0
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                i = ((y + dy) * w + (x + dx)) * 3
                r += px[i]; g += px[i + 1]; b += px[i + 2]; n += 1
        return (r / n, g / n, b / n)
    dist = lambda a, b: sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5
    clusters, cells = [], {}
    for row in range(9):
        for col in range(9):
            cx, cy = 36 + col * 56, 36 + row * 56
            ball = patch(cx - 10, cy - 8)
            # The tiles are dark; a ball's upper left is its bright highlight.
            if max(ball) < 150:
                continue
            for k, c in enumerate(clusters):
                if dist(c, ball) < 25:
                    cells[(col + 1, row + 1)] = k
                    break
            else:
                clusters.append(ball)
                cells[(col + 1, row + 1)] = len(clusters) - 1
    return cells

def best_move(cells, rng):
    empty = [(c, r) for r in range(1, 10) for c in range(1, 10) if (c, r) not in cells]
    def reachable(a, b):
        seen, todo = {a}, [a]
        while todo:
            c, r = todo.pop()
            for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if n == b:
                    return True
                if 1 <= n[0] <= 9 and 1 <= n[1] <= 9 and n not in cells and n not in seen:
                    seen.add(n)
                    todo.append(n)
        return False
    def line(at, colour, leaving):
        best = 1
        for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
            n = 1
            for sign in (1, -1):
                c, r = at[0] + sign * dc, at[1] + sign * dr
                while (c, r) != leaving and cells.get((c, r)) == colour:
                    n += 1
                    c, r = c + sign * dc, r + sign * dr
            best = max(best, n)
        return best
    moves = []
    for ball, colour in cells.items():
        for e in empty:
            moves.append((line(e, colour, ball), rng.random(), ball, e))
    moves.sort(reverse=True)
    for length, _, ball, e in moves[:60]:
        if reachable(ball, e):
            return ball, e
    return None

rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 0)
move = best_move(board_cells(sys.argv[1]), rng)
if move:
    (c1, r1), (c2, r2) = move
    print(383 + (c1 - 1) * 56, 290 + (r1 - 1) * 56, 383 + (c2 - 1) * 56, 290 + (r2 - 1) * 56)
PY

# Stored values of the current player's key, as the settings file holds them (Qt's INI text:
# quoted when it has spaces at an end, a leading "@" doubled, backslash escapes).
stored() {
    python3 - "$1" <<'PY'
import json, re, sys
values = {}
for line in open(sys.argv[1], encoding="latin-1"):
    m = re.match(r"^(SaveP|SaveC|SaveB|SaveR|Punkty|PktC|Tavrel)=(.*)$", line.rstrip("\n"))
    if not m:
        continue
    v = m.group(2)
    if len(v) >= 2 and v[0] == '"' and v[-1] == '"':
        v = v[1:-1]
    v = re.sub(r"\\x([0-9a-fA-F]{1,4})", lambda h: chr(int(h.group(1), 16)), v)
    v = v.replace('\\"', '"').replace("\\\\", "\\")
    if v.startswith("@@"):
        v = v[1:]
    values[m.group(1)] = v
print(json.dumps(values))
PY
}

for run in $(seq 1 "$games"); do
    seed=$(( (RANDOM << 15 | RANDOM) ))
    home=$work/home-$run
    mkdir -p "$home/.config" "$home/.local/share" "$home/run"
    chmod 700 "$home/run"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_RUNTIME_DIR=$home/run MARBLIX_SEED=$seed SDL_AUDIODRIVER=dummy \
        "$game" >/dev/null 2>"$work/err-$run" &
    pid=$!
    pids+=($pid)
    # The main window and the player window are up.
    for _ in $(seq 300); do
        [ "$(xdotool search --onlyvisible --class marblix 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    sleep 0.5
    xdotool mousemove 1006 723 click 1 # Play
    sleep 0.8
    # Every other game on a loaded machine: a busy loop on every core.
    if [ $((run % 2)) -eq 0 ]; then
        for _ in $(seq "$(nproc)"); do
            nice -n 5 bash -c 'while :; do :; done' 2>/dev/null &
            disown
            hogs+=($!)
        done
    fi
    for _ in $(seq 1 70); do
        r=$((RANDOM % 100))
        if [ $r -lt 60 ]; then
            import -window root "$work/board.png"
            read -r x1 y1 x2 y2 < <(python3 "$work/bot.py" "$work/board.png" $RANDOM) || true
            if [ -n "${x2:-}" ]; then
                xdotool mousemove "$x1" "$y1" click 1
                sleep 0.05
                xdotool mousemove "$x2" "$y2" click 1
            fi
        elif [ $r -lt 90 ]; then
            xdotool mousemove $(cell $((RANDOM % 9 + 1)) $((RANDOM % 9 + 1))) click 1
        elif [ $r -lt 96 ]; then
            xdotool mousemove ${bonuses[$((RANDOM % ${#bonuses[@]}))]} click 1
        else
            xdotool mousemove $(cell 5 5) key f
        fi
        sleep "${pauses[$((RANDOM % ${#pauses[@]}))]}"
    done
    xdotool key ctrl+q
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt 600 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 "$pid" 2>/dev/null && [ -n "${MARBLIX_TEST_KEEP:-}" ] && command -v gdb >/dev/null; then
        import -window root "$MARBLIX_TEST_KEEP/at-timeout.png" 2>/dev/null
        gdb -p "$pid" -batch -ex "thread apply all bt 12" >"$MARBLIX_TEST_KEEP/stacks.txt" 2>&1
    fi
    stop_hogs
    kill -0 "$pid" 2>/dev/null && fail "game $run (seed $seed): Ctrl+Q did not end the game"
    wait "$pid" || fail "game $run (seed $seed): the game ended with status $?"
    conf=$home/.config/Marblix/Marblix.conf
    [ -f "$conf" ] || fail "game $run (seed $seed): nothing was saved"
    values=$(stored "$conf")
    replay=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1]).get("SaveR",""))' "$values")
    [ -n "$replay" ] || fail "game $run (seed $seed): no replay stored"
    answer=$(printf 'replay %s\nsaved\n' "$replay" | "$sim" | tail -n 1)
    python3 - "$values" "$answer" "$run" "$seed" <<'PY' || exit 1
import json, sys
stored = json.loads(sys.argv[1])
try:
    replayed = json.loads(sys.argv[2])
except ValueError:
    print(f"FAIL: game {sys.argv[3]} (seed {sys.argv[4]}): the replay did not play: {sys.argv[2]}")
    sys.exit(1)
for key in ("SaveP", "SaveC", "SaveB", "Punkty", "PktC", "Tavrel"):
    if str(stored.get(key)) != str(replayed.get(key)):
        print(f"FAIL: game {sys.argv[3]} (seed {sys.argv[4]}): {key} stored {stored.get(key)!r}, "
              f"replayed {replayed.get(key)!r}")
        sys.exit(1)
print(f"game {sys.argv[3]} (seed {sys.argv[4]}): score {stored['Punkty']}, "
      f"{len(stored['SaveR'])} characters of replay, replayed exactly")
PY
done
echo "PASS"
