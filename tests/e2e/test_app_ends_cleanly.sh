#!/usr/bin/env bash
# The app asked to end by a signal (logout, `kill`, Ctrl-C) leaves the way its own Quit does:
# exit status 0, destructors run (its single-instance socket is removed), nothing left running.
# Runs inside the test namespace; the app is offscreen with a home of its own.
# Usage: test_app_ends_cleanly.sh <build-dir>.
set -euo pipefail

build=${1:?usage: test_app_ends_cleanly.sh <build-dir>}
app="$build/src/app/lumaro"
[ -x "$app" ] || { echo "FAIL: $app not built"; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for sig in TERM INT HUP; do
    home="$work/$sig"
    mkdir -p "$home/tmp" "$home/run"
    chmod 700 "$home/run"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 \
        "$app" >"$home/out.log" 2>&1 &
    pid=$!
    # Up once the single-instance socket exists.
    for _ in $(seq 1 150); do
        compgen -G "$home/run/lumaro-*" >/dev/null && break
        kill -0 "$pid" 2>/dev/null || { cat "$home/out.log"; echo "FAIL: the app ended on its own"; exit 1; }
        sleep 0.1
    done
    compgen -G "$home/run/lumaro-*" >/dev/null || { cat "$home/out.log"; echo "FAIL: the app never came up"; exit 1; }
    sleep 1
    kill -s "$sig" "$pid"
    status=0
    for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then echo "FAIL: SIG$sig did not end the app within 15 s"; exit 1; fi
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || { tail -n 20 "$home/out.log"; echo "FAIL: SIG$sig: exit status $status, not 0"; exit 1; }
    if compgen -G "$home/run/lumaro-*" >/dev/null; then
        echo "FAIL: SIG$sig: the single-instance socket was left behind (destructors skipped)"
        exit 1
    fi
    echo "ok: SIG$sig ends the app cleanly"
done
echo PASS
