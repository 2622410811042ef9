#!/usr/bin/env bash
# Two hosts on one link: two network namespaces joined by a veth pair, one discovery probe in each
# with production ports and timings. Each must list the other, with the fingerprint the other
# loaded, within 3 s of both running; once one stops, the other must drop it 10 to 13 s after its
# last announcement. Usage: test_discovery.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_discovery.sh <build-dir>}
probe="$build/tests/e2e/discovery_probe"
. "$(dirname "$0")/netns_pair.sh"
netns_require
[ -x "$probe" ] || { echo "FAIL: $probe not built"; exit 1; }

tag=$$
ns_a="lumaro-disc-$tag-a"
ns_b="lumaro-disc-$tag-b"
work=$(mktemp -d)
pid_a=""
pid_b=""

cleanup() {
    for pid in $pid_a $pid_b; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    ip netns del "$ns_a" 2>/dev/null || true
    ip netns del "$ns_b" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -s "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
    done
    exit 1
}

now_ms() { date +%s%3N; }

# Polls a command until it succeeds or the timeout (in seconds) passes.
wait_for() {
    local timeout=$1
    shift
    local deadline=$(($(now_ms) + timeout * 1000))
    until "$@" >/dev/null; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

if ! netns_pair "$ns_a" "$ns_b" "lda$tag" "ldb$tag" 10.231.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi

# Each instance gets its own configuration and data folders, hence its own name and identity.
start_probe() {
    local ns=$1 name=$2 home="$work/$2"
    mkdir -p "$home/config" "$home/data"
    ip netns exec "$ns" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$probe" "$name" >"$work/$name.out" 2>"$work/$name.err" &
}

start_probe "$ns_a" ALPHA-PROBE
pid_a=$!
start_probe "$ns_b" BETA-PROBE
pid_b=$!

self_line() { grep -m1 '^SELF ' "$work/$1.out" 2>/dev/null; }
wait_for 30 self_line ALPHA-PROBE || fail "ALPHA-PROBE did not start"
wait_for 30 self_line BETA-PROBE || fail "BETA-PROBE did not start"
read -r _ started_a _ fp_a <<<"$(self_line ALPHA-PROBE)"
read -r _ started_b _ fp_b <<<"$(self_line BETA-PROBE)"
[ ${#fp_a} -eq 95 ] && [ ${#fp_b} -eq 95 ] || fail "fingerprints not loaded: '$fp_a' '$fp_b'"
[ "$fp_a" != "$fp_b" ] || fail "both instances share one identity"
both_running=$((started_a > started_b ? started_a : started_b))

# First time <listener> printed <peer> at <address> with <fingerprint> and the fixed fields.
heard_at() {
    awk -v n="$2" -v a="$3" -v f="$4" \
        '$1=="PEER" && $3==n && $4==a && $5=="53318" && $7=="linux" && $8=="1.0.0" && $9==f {print $2; exit}' \
        "$work/$1.out"
}
has_heard() { [ -n "$(heard_at "$@")" ]; }

wait_for 5 has_heard ALPHA-PROBE BETA-PROBE 10.231.0.2 "$fp_b" || fail "ALPHA-PROBE never listed BETA-PROBE"
wait_for 5 has_heard BETA-PROBE ALPHA-PROBE 10.231.0.1 "$fp_a" || fail "BETA-PROBE never listed ALPHA-PROBE"
for pair in "ALPHA-PROBE BETA-PROBE 10.231.0.2 $fp_b" "BETA-PROBE ALPHA-PROBE 10.231.0.1 $fp_a"; do
    # shellcheck disable=SC2086
    took=$(($(heard_at $pair) - both_running))
    echo "${pair%% *} listed ${pair#* } after ${took} ms"
    [ "$took" -le 3000 ] || fail "${pair%% *} needed ${took} ms (more than 3 s)"
done
grep -q '^PEER [0-9]* ALPHA-PROBE ' "$work/ALPHA-PROBE.out" && fail "ALPHA-PROBE listed itself"
grep -q '^PEER [0-9]* BETA-PROBE ' "$work/BETA-PROBE.out" && fail "BETA-PROBE listed itself"

# Stop BETA; ALPHA must drop it 10-13 s after BETA's last announcement.
stopped_at=$(now_ms)
kill -TERM "$pid_b"
wait "$pid_b" || fail "BETA-PROBE did not exit cleanly on SIGTERM"
pid_b=""
last_sent=$(awk '$1=="SENT" {t=$2} END {print t}' "$work/BETA-PROBE.out")
[ -n "$last_sent" ] || fail "BETA-PROBE never announced"

dropped_at() { awk -v t="$stopped_at" '$1=="LIST" && $2>t && $3==0 {print $2; exit}' "$work/ALPHA-PROBE.out"; }
has_dropped() { [ -n "$(dropped_at)" ]; }
wait_for 16 has_dropped || fail "ALPHA-PROBE still lists BETA-PROBE 16 s after it stopped"
silence=$(($(dropped_at) - last_sent))
after_stop=$(($(dropped_at) - stopped_at))
echo "ALPHA-PROBE dropped BETA-PROBE ${silence} ms after its last announcement (${after_stop} ms after the stop)"
# Cleanup runs every 3 s; allow a little for scheduling and the queued delivery of the list.
[ "$silence" -ge 10000 ] || fail "dropped after only ${silence} ms of silence"
[ "$silence" -le 13300 ] || fail "dropped only after ${silence} ms of silence"
[ "$after_stop" -le 13300 ] || fail "dropped only ${after_stop} ms after the stop"

kill -0 "$pid_a" 2>/dev/null || fail "ALPHA-PROBE died"
echo "PASS"
