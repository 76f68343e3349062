#!/usr/bin/env bash
# Score-server benchmark on loopback: list fetches and uploads against a database of a million
# results, on SQLite and on PostgreSQL, beside nginx serving the same list as a static file,
# uploads of genuine games whose replays the server verifies, and two instances on one PostgreSQL behind an nginx balancer; then the SQLite server (with a
# file limit of 1024) under abuse: random machine identifiers, 1000 slow connections, 400
# half-sent bodies and a locked database. Prints a Markdown report.
# Not part of ctest: it takes several minutes.
#
#   bench/server/run.sh BUILD_DIR [--results N] [--duration SECONDS] [--skip-postgres]
#
# Needs wrk, nginx and python3 (benchmark only; installed when missing), PostgreSQL for its
# half, and the built marblix-score-server and marblix-score-seed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

if [ "${1:-}" = "--postgres-phase" ]; then
    phase=postgres
    shift
else
    phase=main
fi
build="$(cd "${1:?usage: run.sh BUILD_DIR [--results N] [--duration S] [--skip-postgres]}" && pwd)"
shift
results=1000000
duration=10
skip_postgres=""
while [ $# -gt 0 ]; do
    case "$1" in
    --results) results="$2"; shift 2 ;;
    --duration) duration="$2"; shift 2 ;;
    --skip-postgres) skip_postgres=yes; shift ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
server="$build/server/marblix-score-server"
seed="$build/server/marblix-score-seed"
missing=()
for tool in wrk nginx python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    packages=("${missing[@]/nginx/nginx-light}")
    echo "run.sh: installing ${packages[*]}" >&2
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}" >&2
fi
[ -x "$server" ] && [ -x "$seed" ] || { echo "run.sh: build marblix-score-server and marblix-score-seed in $build first" >&2; exit 1; }

work="${MARBLIX_BENCH_WORK:-$(mktemp -d /tmp/marblix-bench.XXXXXX)}"
mkdir -p "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ "$phase" = main ] && [ -z "${MARBLIX_BENCH_WORK:-}" ] && rm -rf "$work"
    return 0
}
trap cleanup EXIT

connections=16
threads=1

# Starts a server; its port goes to the variable named by $1. With a fourth argument, under
# that limit of open files. The array server_args adds options.
server_args=()
start_server() { # var database log [file-limit [http-threads]]
    local _var="$1" _database="$2" _log="$3" _files="${4:-}" _threads="${5:-2}" _found=""
    (
        [ -n "$_files" ] && ulimit -n "$_files"
        exec "$server" --listen 127.0.0.1:0 --database "$_database" --upload-limit 0 \
            --threads "$_threads" "${server_args[@]}" 2>"$_log"
    ) &
    pids+=($!)
    server_pid=$!
    for _ in $(seq 1 300); do
        _found="$(grep -o 'listening on 127\.0\.0\.1:[0-9]*' "$_log" | cut -d: -f2 || true)"
        [ -n "$_found" ] && break
        sleep 0.1
    done
    [ -n "$_found" ] || { cat "$_log" >&2; echo "run.sh: server did not start" >&2; exit 1; }
    printf -v "$_var" '%s' "$_found"
}

stop_servers() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}

# nginx on $1 serving $work/www, or balancing over the ports given after it; $nginx_workers
# worker processes (default: one per core).
start_nginx() { # port [backend ports...]
    local port="$1"
    shift
    local conf="$work/nginx-$port.conf" upstream="" location
    mkdir -p "$work/nginx-tmp"
    if [ $# -gt 0 ]; then
        upstream="upstream scores { keepalive 64;"
        for backend in "$@"; do upstream+=" server 127.0.0.1:$backend;"; done
        upstream+=" }"
        location="location / { proxy_pass http://scores; proxy_http_version 1.1; proxy_set_header Connection \"\"; proxy_set_header X-Forwarded-For \$remote_addr; }"
    else
        location="location / { root $work/www; default_type text/plain; }"
    fi
    cat >"$conf" <<CONF
worker_processes ${nginx_workers:-auto};
pid $work/nginx-$port.pid;
error_log $work/nginx-$port.error.log;
daemon off;
events { worker_connections 4096; }
http {
    access_log off;
    sendfile on; tcp_nopush on; tcp_nodelay on;
    keepalive_requests 1000000;
    client_max_body_size 1m;
    client_body_temp_path $work/nginx-tmp; proxy_temp_path $work/nginx-tmp;
    fastcgi_temp_path $work/nginx-tmp; uwsgi_temp_path $work/nginx-tmp; scgi_temp_path $work/nginx-tmp;
    $upstream
    server { listen 127.0.0.1:$port; $location }
}
CONF
    nginx -c "$conf" &
    pids+=($!)
    for _ in $(seq 1 50); do
        curl -s -o /dev/null "http://127.0.0.1:$port/" && return 0
        sleep 0.1
    done
}

# One wrk run; prints "requests/s | p50 ms | p99 ms" (and the refused count for uploads).
measure() { # url [lua-script args...]
    local url="$1"
    shift
    local out
    if [ $# -gt 0 ]; then
        out="$(wrk -t$threads -c$connections -d${duration}s --latency -s "$1" "$url" -- "${@:2}")"
    else
        out="$(wrk -t$threads -c$connections -d${duration}s --latency "$url")"
    fi
    echo "$out" >>"$work/wrk.log"
    local rps p50 p99 refused
    rps="$(echo "$out" | awk '/Requests\/sec/ {printf "%.0f", $2}')"
    p50="$(echo "$out" | awk '$1 == "50%" {print $2}')"
    p99="$(echo "$out" | awk '$1 == "99%" {print $2}')"
    refused="$(echo "$out" | awk -F': ' '/not ok answers/ {print $2}')"
    echo "$rps | $(to_ms "$p50") | $(to_ms "$p99")${refused:+ | $refused}"
}

to_ms() { # wrk latency like 834.00us, 4.32ms, 1.02s
    awk -v v="$1" 'BEGIN {
        if (v ~ /us$/) { sub(/us$/, "", v); printf "%.2f", v / 1000 }
        else if (v ~ /ms$/) { sub(/ms$/, "", v); printf "%.2f", v }
        else if (v ~ /s$/) { sub(/s$/, "", v); printf "%.2f", v * 1000 }
        else print v }'
}

free_port() {
    local port
    while :; do
        port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
    done
}

list_path="/Score/getScore.php?level=0&m=1A2B3C4D"
upload_lines="$work/upload-lines.txt"
played_lines="$work/played-lines.txt"

seed_db() { # database
    local start end
    start=$(date +%s.%N)
    "$seed" --database "$1" --results "$results" --photos 20 2>"$work/seed.log"
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN {printf "%.0f", e - s}'
}

if [ "$phase" = postgres ]; then
    db_admin="$MARBLIX_TEST_POSTGRES"
    psql -q "$db_admin" -c "CREATE DATABASE bench" >/dev/null
    db="${db_admin%/postgres}/bench"
    seconds="$(seed_db "$db")"
    echo "pg_seed_seconds=$seconds" >"$work/pg.env"
    start_server a "$db" "$work/server-pg-a.log"
    curl -s -o /dev/null "http://127.0.0.1:$a$list_path"
    echo "pg_list=\"$(measure "http://127.0.0.1:$a$list_path")\"" >>"$work/pg.env"
    echo "pg_upload=\"$(measure "http://127.0.0.1:$a/Score/setScore.php" "$here/upload.lua" "$upload_lines")\"" >>"$work/pg.env"

    # Two instances on the same database behind one nginx, against one behind the same nginx.
    start_server b "$db" "$work/server-pg-b.log"
    one="$(free_port)"
    start_nginx "$one" "$a"
    two="$(free_port)"
    start_nginx "$two" "$a" "$b"
    curl -s -o /dev/null "http://127.0.0.1:$two$list_path"
    curl -s -o /dev/null "http://127.0.0.1:$two$list_path"
    echo "pg_lb1_list=\"$(measure "http://127.0.0.1:$one$list_path")\"" >>"$work/pg.env"
    echo "pg_lb2_list=\"$(measure "http://127.0.0.1:$two$list_path")\"" >>"$work/pg.env"
    # Fresh records for this run: the lines from the middle on.
    echo "pg_lb2_upload=\"$(measure "http://127.0.0.1:$two/Score/setScore.php" "$here/upload.lua" "$upload_lines")\"" >>"$work/pg.env"
    # After the uploads both instances serve the same list.
    sleep 2
    ha="$(curl -s "http://127.0.0.1:$a$list_path" | head -c -3 | md5sum | cut -c1-8)"
    hb="$(curl -s "http://127.0.0.1:$b$list_path" | head -c -3 | md5sum | cut -c1-8)"
    echo "pg_same_list=\"$([ "$ha" = "$hb" ] && echo yes || echo "no ($ha, $hb)")\"" >>"$work/pg.env"
    exit 0
fi

"$seed" --upload-lines "$upload_lines" --results 400000 2>/dev/null
# Games played on the core, each uploaded from many machines (playing them takes a while).
"$seed" --upload-lines "$played_lines" --results 20000 --played 60 2>/dev/null

# SQLite
sqlite_seed_seconds="$(seed_db "$work/scores.sqlite")"
start_server port "$work/scores.sqlite" "$work/server-sqlite.log"
mkdir -p "$work/www/Score"
curl -s -o "$work/www/Score/list.txt" "http://127.0.0.1:$port$list_path"
list_bytes="$(stat -c %s "$work/www/Score/list.txt")"
list_rows="$(($(wc -l <"$work/www/Score/list.txt")))"
sqlite_list="$(measure "http://127.0.0.1:$port$list_path")"
nginx_port="$(free_port)"
start_nginx "$nginx_port"
nginx_list="$(measure "http://127.0.0.1:$nginx_port/Score/list.txt")"
sqlite_upload="$(measure "http://127.0.0.1:$port/Score/setScore.php" "$here/upload.lua" "$upload_lines")"
stop_servers

# Threads: the list at wrk -t4 -c64, the server with N HTTP threads beside nginx with N worker
# processes serving the same list as a static file. Both run side by side and are measured in
# turn, five rounds of runs half as long: the table has each one's median run (by
# requests/s), so a busy moment on a shared machine falls on both alike. Four wrk threads are
# the client's limit near 8 server threads, so 8 is measured once more with eight.
rounds=5
median_run() { # runs "requests/s | p50 | p99" on standard input, one a line
    sort -t'|' -k1,1n | sed -n "$(((rounds + 1) / 2))p"
}
scale_rows=""
saved_threads=$threads saved_connections=$connections saved_duration=$duration
connections=64
duration=$(((duration + 1) / 2))
for run in 1:4 2:4 4:4 8:4 8:8; do
    n="${run%%:*}" threads="${run##*:}"
    start_server port "$work/scores.sqlite" "$work/server-threads-$n.log" "" "$n"
    curl -s -o /dev/null "http://127.0.0.1:$port$list_path"
    nginx_workers=$n
    nginx_port="$(free_port)"
    start_nginx "$nginx_port"
    unset nginx_workers
    ours_runs="" theirs_runs=""
    for _ in $(seq 1 "$rounds"); do
        ours_runs+="$(measure "http://127.0.0.1:$port$list_path")"$'\n'
        theirs_runs+="$(measure "http://127.0.0.1:$nginx_port/Score/list.txt")"$'\n'
    done
    stop_servers
    ours="$(printf '%s' "$ours_runs" | median_run)"
    theirs="$(printf '%s' "$theirs_runs" | median_run)"
    ratio="$(awk -v a="${ours%% *}" -v b="${theirs%% *}" 'BEGIN {printf "%.2f", a / b}')"
    p99ratio="$(awk -v a="$(echo "$ours" | cut -d'|' -f3)" -v b="$(echo "$theirs" | cut -d'|' -f3)" \
        'BEGIN {printf "%.2f", a / b}')"
    label="$n"
    [ "$threads" -eq 4 ] || label="$n (wrk -t$threads)"
    scale_rows+="| $label | $ours | $theirs | ${ratio}× | ${p99ratio}× |"$'\n'
done
threads=$saved_threads connections=$saved_connections duration=$saved_duration

# Verified uploads: genuine games with their replays, each played again by the server on its
# V verifier threads before it is stored (the address's replay limits lifted: all come from
# loopback). With the verifier the bottleneck, uploads/s over V is what one core verifies.
verify_rows=""
for v in 1 4; do
    server_args=(--replays-per-address 64 --replay-cpu-ms-per-address 100000000 --verify-threads "$v")
    start_server port "$work/scores.sqlite" "$work/server-verify-$v.log"
    verified="$(measure "http://127.0.0.1:$port/Score/setScore.php" "$here/upload.lua" "$played_lines")"
    stop_servers
    per_core="$(awk -v a="${verified%% *}" -v v="$v" 'BEGIN {printf "%.0f", a / v}')"
    verify_rows+="| $v | $verified | $per_core |"$'\n'
done
server_args=()

# Abuse, against a server with the usual limit of 1024 open files.
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
start_server port "$work/scores.sqlite" "$work/server-abuse.log" 1024
curl -s -o /dev/null "http://127.0.0.1:$port$list_path"
abuse_list="$(measure "http://127.0.0.1:$port$list_path")"
sleep 3 # the count is at most 2 s old
abuse_online_before="$(curl -s "http://127.0.0.1:$port$list_path" | tail -n 1)"
abuse_random="$(measure "http://127.0.0.1:$port/Score/getScore.php" "$here/random_ids.lua")"
sleep 3
abuse_online="$(curl -s "http://127.0.0.1:$port$list_path" | tail -n 1)"

python3 "$here/slow_clients.py" slow "$port" 1000 2>>"$work/slow.log" &
slow_pid=$!
sleep 5
abuse_slow_open="$(ls "/proc/$server_pid/fd" | wc -l)"
abuse_slow="$(measure "http://127.0.0.1:$port$list_path")"
kill -TERM "$slow_pid"; wait "$slow_pid" 2>/dev/null || true

rss_before="$(rss_kb "$server_pid")"
python3 "$here/slow_clients.py" bodies "$port" 400 2>>"$work/slow.log" &
bodies_pid=$!
sleep 8
rss_during="$(rss_kb "$server_pid")"
abuse_bodies="$(measure "http://127.0.0.1:$port$list_path")"
kill -TERM "$bodies_pid"; wait "$bodies_pid" 2>/dev/null || true
sleep 2
rss_after="$(rss_kb "$server_pid")"

# Another process holds SQLite's write lock for the whole run.
python3 -c 'import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN EXCLUSIVE"); db.execute("DELETE FROM presence")
time.sleep(float(sys.argv[2]))' "$work/scores.sqlite" "$((duration + 6))" &
lock_pid=$!
sleep 1
abuse_locked="$(measure "http://127.0.0.1:$port/Score/getScore.php" "$here/random_ids.lua")"
# One upload body: a line is the body around the photo, which is the first line.
awk -F'\t' 'NR == 1 {photo = $0} NR == 3 {printf "%s%s%s", $1, photo, $2; exit}' \
    "$upload_lines" >"$work/one-upload.txt"
locked_upload="$(curl -s -o /dev/null -w '%{http_code} in %{time_total} s' \
    --data-binary @"$work/one-upload.txt" "http://127.0.0.1:$port/Score/setScore.php")"
wait "$lock_pid" 2>/dev/null || true
stop_servers

pg_seed_seconds="-"; pg_list="- | - | -"; pg_upload="- | - | - | -"
pg_lb1_list="- | - | -"; pg_lb2_list="- | - | -"; pg_lb2_upload="- | - | - | -"; pg_same_list="-"
if [ -z "$skip_postgres" ]; then
    MARBLIX_BENCH_WORK="$work" MARBLIX_PG_SETTINGS="-c synchronous_commit=off -c shared_buffers=256MB" \
        "$root/tests/server/with-postgres.sh" "$0" --postgres-phase "$build" \
        --results "$results" --duration "$duration"
    # shellcheck disable=SC1091
    . "$work/pg.env"
fi

cat <<REPORT
Machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo); $(uname -r).
wrk -t$threads -c$connections -d${duration}s --latency on loopback; $results results seeded
(SQLite in ${sqlite_seed_seconds} s, PostgreSQL in ${pg_seed_seconds} s); the list answer is
$list_bytes bytes ($list_rows lines). Server log on; upload limit off (--upload-limit 0).

| run | requests/s | p50 ms | p99 ms |
|---|---|---|---|
| list, nginx static file | $nginx_list |
| list, SQLite | $sqlite_list |
| list, PostgreSQL | $pg_list |
| list, PostgreSQL, 1 instance behind nginx | $pg_lb1_list |
| list, PostgreSQL, 2 instances behind nginx | $pg_lb2_list |

| run | uploads/s | p50 ms | p99 ms | not "ok" |
|---|---|---|---|---|
| upload, SQLite | $sqlite_upload |
| upload, PostgreSQL | $pg_upload |
| upload, PostgreSQL, 2 instances behind nginx | $pg_lb2_upload |

Both instances served the same list after the uploads: $pg_same_list.

The list with N HTTP threads beside nginx with N workers (wrk -t4 -c64, SQLite; the median of
$rounds alternating runs of $(((duration + 1) / 2)) s each):

| N | requests/s | p50 ms | p99 ms | nginx requests/s | nginx p50 ms | nginx p99 ms | requests/s against nginx | p99 against nginx |
|---|---|---|---|---|---|---|---|---|
${scale_rows}
Verified uploads (SQLite, wrk -t$threads -c$connections): each a game played on the core with
its replay, played again on the server's V verifier threads before it is stored.

| V | uploads/s | p50 ms | p99 ms | not "ok" | uploads/s per verifier thread (core) |
|---|---|---|---|---|---|
${verify_rows}
Under abuse (SQLite, the server's file limit 1024):

| run | requests/s | p50 ms | p99 ms |
|---|---|---|---|
| list, no abuse | $abuse_list |
| list, each fetch a new random machine identifier | $abuse_random |
| list, 1000 slow connections held open | $abuse_slow |
| list, 400 uploads holding 507 KB of 512 KB | $abuse_bodies |
| list of new machines, the database locked by another process | $abuse_locked |

Players online before the random identifiers: $abuse_online_before (the upload run's machines),
after: $abuse_online. Descriptors open in the server
with the slow connections: $abuse_slow_open. Server memory (RSS): $((rss_before / 1024)) MB
before the half-sent bodies, $((rss_during / 1024)) MB while they were held, $((rss_after / 1024))
MB after they left. An upload while the database was locked: $locked_upload.
REPORT
