#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL server: a new cluster in a temporary folder,
# listening on a free loopback port, stopped and removed afterwards. The command finds it in
# MARBLIX_TEST_POSTGRES (postgresql://marblix@127.0.0.1:PORT/postgres, trust authentication,
# user marblix is the superuser, so tests can create their own databases).
#
# PostgreSQL refuses to run as root; as root the cluster runs as the unprivileged user nobody.
# Exits 77 (a skip for ctest) when PostgreSQL is not installed. MARBLIX_PG_SETTINGS replaces the
# server settings (default: no fsync, for speed).
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

bin=""
for dir in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
    if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then
        bin="$dir"
        break
    fi
done
if [ -z "$bin" ]; then
    echo "with-postgres: skipped, PostgreSQL is not installed (apt-get install postgresql)" >&2
    exit 77
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    if ! command -v runuser >/dev/null; then
        echo "with-postgres: skipped, running as root and runuser is missing" >&2
        exit 77
    fi
    as_owner=(runuser -u nobody --)
fi

work="$(mktemp -d /tmp/marblix-pg.XXXXXX)"
chmod 755 "$work"
[ ${#as_owner[@]} -eq 0 ] || chown nobody "$work"
started=""
cleanup() {
    if [ -n "$started" ]; then
        "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

if ! "${as_owner[@]}" "$bin/initdb" -D "$work/data" -U marblix --auth=trust -E UTF8 \
    --no-locale --no-sync >"$work/initdb.log" 2>&1; then
    cat "$work/initdb.log" >&2
    echo "with-postgres: initdb failed" >&2
    exit 1
fi

# Tests need no durability; a benchmark passes its own settings.
settings="${MARBLIX_PG_SETTINGS:--c fsync=off -c synchronous_commit=off -c full_page_writes=off}"

# A random port in the dynamic range; another try with another port when it is taken.
for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    if "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 30 \
        -o "-p $port -k $work -c listen_addresses=127.0.0.1 $settings" \
        start >/dev/null 2>&1; then
        started=yes
        break
    fi
done
if [ -z "$started" ]; then
    cat "$work/server.log" >&2 || true
    echo "with-postgres: the server did not start" >&2
    exit 1
fi

export MARBLIX_TEST_POSTGRES="postgresql://marblix@127.0.0.1:$port/postgres"
set +e
"$@"
status=$?
set -e
exit $status
