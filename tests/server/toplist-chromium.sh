#!/usr/bin/env bash
# The top-list page as a browser shows it: a seeded server, headless Chromium loading the page
# with every picture and the style sheet, no Content-Security-Policy complaint in the browser's
# console and no failed request in the server's log; and the pages as sent, checked by the Nu
# HTML checker (vnu.jar, which scripts/setup.sh installs from npm; MARBLIX_VNU_JAR names
# another).
#
#   toplist-chromium.sh SERVER SEED [--screenshot FILE.png [LANGUAGE]]
#
# The screenshot shows the page as a browser set to LANGUAGE (an Accept-Language value; pl
# unless given) gets it.
#
# Exits 77 (a skip for ctest) when Chromium is not installed.
set -euo pipefail
server="$1"
seed="$2"
shift 2
screenshot=""
screenshot_language=pl
if [ "${1:-}" = "--screenshot" ]; then
    screenshot="$2"
    screenshot_language="${3:-pl}"
fi

browser=""
for name in chromium chromium-browser; do
    if command -v "$name" >/dev/null; then
        browser="$(command -v "$name")"
        break
    fi
done
if [ -z "$browser" ]; then
    echo "toplist-chromium: skipped, Chromium is not installed (apt-get install chromium)" >&2
    exit 77
fi

work="$(mktemp -d /tmp/marblix-toplist.XXXXXX)"
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill -TERM "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"$seed" --database "$work/scores.sqlite" --results 600 --photos 8 --played 2 --seed 7 \
    2>"$work/seed.log"
"$server" --listen 127.0.0.1:0 --database "$work/scores.sqlite" 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
    port="$(grep -o 'listening on 127\.0\.0\.1:[0-9]*' "$work/server.log" | cut -d: -f2 || true)"
    [ -n "$port" ] && break
    sleep 0.1
done
if [ -z "$port" ]; then
    cat "$work/server.log" >&2
    echo "toplist-chromium: the server did not start" >&2
    exit 1
fi
url="http://127.0.0.1:$port/Score/toplist.php?country=pl&level=0"

run_browser() { # extra arguments... (the last one may be another address than $url)
    local profile target="$url"
    profile="$(mktemp -d "$work/profile.XXXXXX")"
    case "${!#}" in http://*) target="${!#}"; set -- "${@:1:$#-1}" ;; esac
    timeout 120 "$browser" --headless --no-sandbox --disable-gpu --disable-background-networking \
        --disable-component-update --disable-sync --no-first-run --user-data-dir="$profile" \
        --enable-logging=stderr --v=0 --hide-scrollbars --window-size=1280,1400 "$@" "$target"
}

# The page follows the browser's language: Polish here, English once more below.
run_browser --accept-lang=pl --dump-dom >"$work/dom.html" 2>"$work/browser.log"
run_browser --accept-lang=en-US,en --dump-dom >"$work/dom-en.html" 2>>"$work/browser.log"
if [ -n "$screenshot" ]; then
    run_browser --accept-lang="$screenshot_language" --screenshot="$work/shot.png" >/dev/null \
        2>>"$work/browser.log"
    cp "$work/shot.png" "$screenshot"
fi

failed=0
check() { # description command...
    local what="$1"
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what" >&2
        failed=1
    fi
}
check "the page rendered its title and world table" \
    grep -q 'Światowa lista najlepszych wyników' "$work/dom.html"
check "the page rendered the Polish table" grep -q 'najlepsi w kraju' "$work/dom.html"
check "an English browser got the English page" grep -q 'World list of the best scores' "$work/dom-en.html"
# Every other language: the page's heading in it, as the browser shows it.
languages=(
    "de-DE,de;q=0.9|de|Weltliste der besten Ergebnisse"
    "fr-FR,fr;q=0.9|fr|Liste mondiale des meilleurs scores"
    "es-ES,es;q=0.9|es|Lista mundial de las mejores puntuaciones"
    "it-IT,it;q=0.9|it|Classifica mondiale dei migliori punteggi"
    "pt-BR,pt;q=0.9|pt-BR|Lista mundial das melhores pontuações"
    "cs-CZ,cs;q=0.9|cs|Světový žebříček nejlepších výsledků"
    "ru-RU,ru;q=0.9|ru|Мировой список лучших результатов"
    "uk-UA,uk;q=0.9|uk|Світовий список найкращих результатів"
)
for entry in "${languages[@]}"; do
    IFS='|' read -r accept tag heading <<<"$entry"
    run_browser --accept-lang="$accept" --dump-dom >"$work/dom-$tag.html" 2>>"$work/browser.log"
    check "a browser in $tag got the page in $tag" \
        bash -c "grep -q '<html lang=\"$tag\"' '$work/dom-$tag.html' && grep -qF '$heading' '$work/dom-$tag.html'"
done
# A verified game watched: the page draws the positions the server computed, and shows the last
# one, the game's end, when it has loaded them.
replay_id="$(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT MIN(result_id) FROM replays").fetchone()[0])' \
    "$work/scores.sqlite")"
replay_url="http://127.0.0.1:$port/Score/replay.php?id=$replay_id"
run_browser --accept-lang=en --virtual-time-budget=5000 --dump-dom "$replay_url" \
    >"$work/dom-replay.html" 2>>"$work/browser.log"
curl -sf "$replay_url&format=json" >"$work/replay.json"
check "the replay page draws the game's last position" python3 - "$work/dom-replay.html" \
    "$work/replay.json" <<'PY'
import json, re, sys
dom = open(sys.argv[1], encoding="utf-8").read()
last = json.load(open(sys.argv[2]))["positions"][-1]
table = dom[dom.index('id="cells"'):]
drawn = "".join(m or "0" for m in re.findall(r'<span class="rb(?: rb-(\d))?"', table)[:81])
sys.exit(0 if 'data-ready="true"' in dom and drawn == last["cells"] else 1)
PY
# The server writes its request lines in batches, within a second: the last request's line
# comes with all those before it.
for _ in $(seq 1 50); do
    grep -q "GET /Score/replay.php?id=$replay_id&format=\* 200" "$work/server.log" && break
    sleep 0.1
done
check "the browser fetched the replay's script and positions" \
    bash -c "grep -q 'GET /Score/replay.js?v=\* 200' '$work/server.log' && grep -q 'GET /Score/replay.php?id=$replay_id&format=\* 200' '$work/server.log'"
check "the browser fetched the style sheet" grep -q 'GET /Score/toplist.css?v=\* 200' "$work/server.log"
check "the browser fetched flags" grep -qE 'GET /Score/flags/pl(@2x)?.png\?v=\* 200' "$work/server.log"
check "the browser fetched photos" grep -q 'GET /Score/photo.php?id=[0-9]*&v=\* 200' "$work/server.log"
check "no request failed" bash -c "! grep -E ' GET [^ ]+ [45][0-9][0-9] ' '$work/server.log'"
vnu="${MARBLIX_VNU_JAR:-${XDG_CACHE_HOME:-$HOME/.cache}/marblix-tools/node_modules/vnu-jar/build/dist/vnu.jar}"
if [ -f "$vnu" ] && command -v java >/dev/null; then
    base="http://127.0.0.1:$port/Score"
    curl -sf -H 'Accept-Language: pl' "$base/toplist.php?country=pl&level=0" >"$work/page-pl.html"
    curl -sf -H 'Accept-Language: en' "$base/toplist.php?level=2" >"$work/page-en.html"
    curl -s -H 'Accept-Language: en' "$base/toplist.php?level=9" >"$work/page-error.html"
    curl -sf -H 'Accept-Language: pl' "$replay_url" >"$work/page-replay.html"
    pages=("$work/page-pl.html" "$work/page-en.html" "$work/page-error.html" "$work/page-replay.html")
    for entry in "${languages[@]}"; do
        IFS='|' read -r accept tag heading <<<"$entry"
        curl -sf -H "Accept-Language: $accept" "$base/toplist.php?country=pl&level=1" \
            >"$work/page-$tag.html"
        curl -s -H "Accept-Language: $accept" "$base/toplist.php?level=9" >"$work/error-$tag.html"
        pages+=("$work/page-$tag.html" "$work/error-$tag.html")
    done
    check "the pages are valid HTML" java -jar "$vnu" --errors-only "${pages[@]}"
else
    echo "FAILED: the HTML checker is missing ($vnu; bash scripts/setup.sh test installs it)" >&2
    failed=1
fi
check "no Content-Security-Policy complaint" \
    bash -c "! grep -Ei 'Content.Security.Policy|Refused to' '$work/browser.log'"
if [ "$failed" -ne 0 ]; then
    echo "--- server log" >&2
    grep -v ' 200 ' "$work/server.log" >&2 || true
    echo "--- browser console" >&2
    grep -i 'console\|refused' "$work/browser.log" >&2 || true
    exit 1
fi
