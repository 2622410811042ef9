#!/usr/bin/env bash
# One sender, two receivers, three hosts on one link: a bridge in the sender's network namespace
# joins a veth to each receiver's namespace. lumaro-cli sends the same files to both receivers at
# once (--to A --to B), finding each by name through discovery.
#   1. Both accept: both store byte-identical copies, the sender prints one line per device and
#      exits 0.
#   2. The links are slowed so that both uploads are under way together, and receiver B is
#      killed mid-way: A still stores byte-identical copies, B's send fails on its own, and the
#      sender reports 1 of 2 and exits 1.
# Each run leaves the record the app's multi-peer screen writes, in the same history: one sent
# entry per file naming the devices that took the files.
# Usage: test_multi_send.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_multi_send.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
. "$(dirname "$0")/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }
command -v tc >/dev/null || { echo "SKIP: no tc command"; exit 77; }

tag=$$
ns_s="lumaro-ms-$tag-s"
ns_a="lumaro-ms-$tag-a"
ns_b="lumaro-ms-$tag-b"
prefix=10.233.0
work=$(mktemp -d)
pid_a=""
pid_b=""

stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    stop "$pid_a"
    stop "$pid_b"
    ip netns del "$ns_s" 2>/dev/null || true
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

ip netns add "$ns_s" 2>/dev/null || { echo "SKIP: cannot create network namespaces here"; exit 77; }
ip netns add "$ns_a"
ip netns add "$ns_b"
for ns in "$ns_s" "$ns_a" "$ns_b"; do ip -n "$ns" link set lo up; done
ip -n "$ns_s" link add msbr type bridge
ip -n "$ns_s" addr add "$prefix.1/24" dev msbr
ip -n "$ns_s" link set msbr up
ip -n "$ns_s" route add default dev msbr
n=2
for ns in "$ns_a" "$ns_b"; do
    ip link add "msp$n" netns "$ns_s" type veth peer name "msh$n" netns "$ns"
    ip -n "$ns_s" link set "msp$n" master msbr
    ip -n "$ns_s" link set "msp$n" up
    ip -n "$ns" addr add "$prefix.$n/24" dev "msh$n"
    ip -n "$ns" link set "msh$n" up
    ip -n "$ns" route add default dev "msh$n"
    n=$((n + 1))
done

# Runs lumaro-cli in a namespace with a home of its own, for at most two minutes.
in_host() {
    local ns=$1 home="$work/$2"
    shift 2
    mkdir -p "$home/config" "$home/data"
    timeout 120 ip netns exec "$ns" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" "$@"
}

sender_fp=$(in_host "$ns_s" sender identity --fingerprint) || fail "sender identity"
[ ${#sender_fp} -eq 95 ] || fail "bad sender fingerprint '$sender_fp'"

src="$work/src"
mkdir -p "$src"
head -c 12582912 /dev/urandom >"$src/video.mp4"
head -c 70000 /dev/urandom >"$src/photo.jpg"
printf 'notes for both\n' >"$src/notes.txt"

# The sender's history holds exactly these sent entries, newest first: "<device names>|<file>" each.
expect_history() {
    local who=$1
    shift
    python3 - "$work/sender/data" "$@" <<'PY' || fail "$who: history differs"
import json, pathlib, sys
stores = list(pathlib.Path(sys.argv[1]).rglob("secure-store.json"))
items = json.loads(json.load(open(stores[0])).get("transfer_history", "[]")) if stores else []
got = sorted(f"{i['senderName']}|{i['fileName']}" for i in items if i["mode"] == "local" and i["status"] == "sent")
want = sorted(sys.argv[2:])
if got != want:
    print("history:", got, "expected:", want)
    sys.exit(1)
PY
}

# Starts a receiver that trusts the sender and exits after one offer; sets $started to its pid.
start_receiver() {
    local ns=$1 name=$2 save=$3 log=$4
    mkdir -p "$save" "$work/$log/config" "$work/$log/data"
    # Started directly (not through a function's subshell) so that $! is timeout, which passes TERM on.
    timeout 120 ip netns exec "$ns" env HOME="$work/$log" XDG_CONFIG_HOME="$work/$log/config" \
        XDG_DATA_HOME="$work/$log/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
        "$cli" receive --once --name "$name" --save-dir "$save" --accept-from "$sender_fp" \
        </dev/null >"$work/$log.out" 2>"$work/$log.err" &
    started=$!
    for _ in $(seq 1 300); do
        grep -q "Press Ctrl-C" "$work/$log.out" 2>/dev/null && return 0
        kill -0 "$started" 2>/dev/null || fail "$name exited early"
        sleep 0.1
    done
    fail "$name did not start"
}

# Every source file is stored in `save` with the same bytes.
expect_identical() {
    local save=$1 who=$2
    for file in "$src"/*; do
        local name
        name=$(basename "$file")
        [ -f "$save/$name" ] || fail "$who: $name was not stored"
        [ "$(sha256sum <"$file" | cut -d' ' -f1)" = "$(sha256sum <"$save/$name" | cut -d' ' -f1)" ] ||
            fail "$who: $name differs"
    done
    [ "$(find "$save" -type f | wc -l)" -eq 3 ] || fail "$who: expected 3 files in $save"
}

# 1. Both accept.
start_receiver "$ns_a" E2E-A "$work/save1a" ra1; pid_a=$started
start_receiver "$ns_b" E2E-B "$work/save1b" rb1; pid_b=$started
status=0
in_host "$ns_s" sender send --to E2E-A --to E2E-B --wait 10 "$src/video.mp4" "$src/photo.jpg" "$src/notes.txt" \
    >"$work/send1.out" 2>"$work/send1.err" || status=$?
[ "$status" -eq 0 ] || fail "run 1: sender exited with $status"
grep -q "^E2E-A *done: " "$work/send1.out" || fail "run 1: no done line for E2E-A"
grep -q "^E2E-B *done: " "$work/send1.out" || fail "run 1: no done line for E2E-B"
grep -q "Sent to 2 of 2 devices" "$work/send1.out" || fail "run 1: no summary"
for pid in "$pid_a" "$pid_b"; do
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "run 1: a receiver exited with $status"
done
pid_a=""
pid_b=""
expect_identical "$work/save1a" "run 1, E2E-A"
expect_identical "$work/save1b" "run 1, E2E-B"
expect_history "run 1" "E2E-A, E2E-B|video.mp4" "E2E-A, E2E-B|photo.jpg" "E2E-A, E2E-B|notes.txt"
echo "run 1: both receivers hold identical copies, one record per file names both"

# 2. Slow links (about 2.5 s for A, 5 s for B), and B killed once its upload is under way.
ip netns exec "$ns_s" tc qdisc add dev msp2 root tbf rate 40mbit burst 32kbit latency 400ms
ip netns exec "$ns_s" tc qdisc add dev msp3 root tbf rate 20mbit burst 32kbit latency 400ms
start_receiver "$ns_a" E2E-A "$work/save2a" ra2; pid_a=$started
start_receiver "$ns_b" E2E-B "$work/save2b" rb2; pid_b=$started
status=0
in_host "$ns_s" sender send --to E2E-A --to E2E-B --wait 10 "$src/video.mp4" "$src/photo.jpg" "$src/notes.txt" \
    >"$work/send2.out" 2>"$work/send2.err" &
pid_send=$!
killed=0
for _ in $(seq 1 600); do
    if [ -n "$(find "$work/save2b" -type f -size +1M 2>/dev/null)" ]; then
        # A is still sending too: its copy is not complete yet.
        [ -z "$(find "$work/save2a" -name video.mp4 -size 12288k 2>/dev/null)" ] || fail "run 2: A finished before B was cut"
        # timeout's child is the receiver itself (ip netns exec replaces itself with it).
        for child in $(pgrep -P "$pid_b"); do kill -KILL "$child" 2>/dev/null || true; done
        killed=1
        break
    fi
    kill -0 "$pid_send" 2>/dev/null || break
    sleep 0.05
done
[ "$killed" -eq 1 ] || fail "run 2: B's upload never started"
wait "$pid_b" 2>/dev/null || true
pid_b=""
wait "$pid_send" || status=$?
[ "$status" -eq 1 ] || fail "run 2: sender exited with $status, expected 1"
grep -q "^E2E-A *done: " "$work/send2.out" || fail "run 2: no done line for E2E-A"
grep -q "^E2E-B *failed: " "$work/send2.out" || fail "run 2: no failed line for E2E-B"
grep -q "Sent to 1 of 2 devices" "$work/send2.out" || fail "run 2: no summary"
status=0
wait "$pid_a" || status=$?
pid_a=""
[ "$status" -eq 0 ] || fail "run 2: E2E-A exited with $status"
expect_identical "$work/save2a" "run 2, E2E-A"
expect_history "run 2" "E2E-A, E2E-B|video.mp4" "E2E-A, E2E-B|photo.jpg" "E2E-A, E2E-B|notes.txt" \
    "E2E-A|video.mp4" "E2E-A|photo.jpg" "E2E-A|notes.txt"
echo "--- sender, run 1"; cat "$work/send1.out"
echo "--- sender, run 2"; cat "$work/send2.out"
echo "PASS: same files to two receivers at once, identical on both; with one receiver killed mid-way the other completed"
