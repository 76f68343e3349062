#!/usr/bin/env bash
# Lighthouse's four scores for the top-list page of a seeded server, as a phone and as a
# desktop: bench/server/lighthouse.sh BUILD_DIR. Installs Lighthouse (npm, version 12, which
# runs on Debian's Node.js) into the tools folder of the tests when missing, and uses the
# Chromium on PATH. Not run by ctest: Lighthouse's performance score depends on the machine.
set -euo pipefail
build="$(cd "${1:?usage: lighthouse.sh BUILD_DIR}" && pwd)"
tools="${XDG_CACHE_HOME:-$HOME/.cache}/marblix-tools"
if [ ! -x "$tools/node_modules/.bin/lighthouse" ]; then
    mkdir -p "$tools"
    (cd "$tools" && npm install --no-save --silent --no-audit --no-fund lighthouse@12.8.2)
fi
browser="$(command -v chromium || command -v chromium-browser)"
work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$build/server/marblix-score-seed" --database "$work/s.sqlite" --results 600 --photos 8 --seed 7 2>/dev/null
"$build/server/marblix-score-server" --listen 127.0.0.1:0 --database "$work/s.sqlite" 2>"$work/log" &
pid=$!
for _ in $(seq 1 100); do
    port="$(grep -o 'listening on 127\.0\.0\.1:[0-9]*' "$work/log" | cut -d: -f2 || true)"
    [ -n "$port" ] && break
    sleep 0.1
done
flags="--headless --disable-gpu --disable-background-networking --disable-component-update"
flags="$flags --disable-sync --no-first-run"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"
for form in mobile desktop; do
    preset=()
    [ "$form" = desktop ] && preset=(--preset=desktop)
    CHROME_PATH="$browser" "$tools/node_modules/.bin/lighthouse" \
        "http://127.0.0.1:$port/Score/toplist.php?country=pl&level=0" "${preset[@]}" --quiet \
        --chrome-flags="$flags" --output=json --output-path="$work/$form.json" >/dev/null 2>&1
    python3 - "$work/$form.json" "$form" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
scores = " ".join(f"{k} {round(c['score'] * 100)}" for k, c in report["categories"].items())
print(f"{sys.argv[2]}: {scores}")
PY
done
