#!/usr/bin/env bash
# A receiver under attack from a hostile host on the same link (silent TCP connections, slowloris
# heads, offers nobody will ask about, large offers), all from one address, renewed as fast as the
# receiver drops them. An honest sender on another address must still send a folder, byte for byte.
# Usage: test_hostile_peers.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_hostile_peers.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
here=$(dirname "$0")
. "$here/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

tag=$$
ns_r="lumaro-hp-$tag-r"
ns_s="lumaro-hp-$tag-s"
work=$(mktemp -d)
pid_r=""
pid_x=""
pid_y=""

cleanup() {
    for p in $pid_x $pid_y $pid_r; do
        kill -TERM "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    ip netns del "$ns_r" 2>/dev/null || true
    ip netns del "$ns_s" 2>/dev/null || true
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

if ! netns_pair "$ns_r" "$ns_s" "hpr$tag" "hps$tag" 10.233.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi
# The attackers are two more hosts on the sender's link.
ip -n "$ns_s" addr add 10.233.0.3/24 dev "hps$tag"
ip -n "$ns_s" addr add 10.233.0.4/24 dev "hps$tag"

in_host() {
    local ns=$1 home="$work/$2"
    shift 2
    mkdir -p "$home/config" "$home/data"
    timeout 120 ip netns exec "$ns" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" "$@"
}

sender_fp=$(in_host "$ns_s" sender identity --fingerprint) || fail "sender identity"
receiver_fp=$(in_host "$ns_r" receiver identity --fingerprint) || fail "receiver identity"

src="$work/Folder"
mkdir -p "$src"
head -c 20971520 /dev/urandom >"$src/big.bin"
head -c 70000 /dev/urandom >"$src/small.bin"
printf 'honest\n' >"$src/note.txt"

save="$work/save"
timeout 150 ip netns exec "$ns_r" env HOME="$work/receiver" XDG_CONFIG_HOME="$work/receiver/config" \
    XDG_DATA_HOME="$work/receiver/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
    "$cli" receive --no-discovery --name HP-RECEIVER --save-dir "$save" --accept-from "$sender_fp" \
    </dev/null >"$work/receiver.out" 2>"$work/receiver.err" &
pid_r=$!
for _ in $(seq 1 300); do
    grep -q "Press Ctrl-C" "$work/receiver.out" 2>/dev/null && break
    kill -0 "$pid_r" 2>/dev/null || fail "receiver exited early"
    sleep 0.1
done
grep -q "Press Ctrl-C" "$work/receiver.out" || fail "receiver did not start"

timeout 150 ip netns exec "$ns_s" python3 "$here/hostile_peer.py" 10.233.0.1 53318 10.233.0.3 \
    --silent 40 --seconds 90 >"$work/silent.out" 2>"$work/silent.err" &
pid_x=$!
timeout 150 ip netns exec "$ns_s" python3 "$here/hostile_peer.py" 10.233.0.1 53318 10.233.0.4 \
    --slow 20 --offers 30 --big-offers 3 --seconds 90 >"$work/slow.out" 2>"$work/slow.err" &
pid_y=$!
sleep 4
kill -0 "$pid_x" 2>/dev/null && kill -0 "$pid_y" 2>/dev/null || fail "an attacker stopped early"

started=$(date +%s)
status=0
in_host "$ns_s" sender send --to 10.233.0.1 --fingerprint "$receiver_fp" "$src" \
    >"$work/sender.out" 2>"$work/sender.err" || status=$?
took=$(($(date +%s) - started))
[ "$status" -eq 0 ] || fail "sender exited with $status while under attack"

kill -TERM "$pid_x" "$pid_y"
wait "$pid_x" "$pid_y" || true
pid_x="" pid_y=""
silent=$(tail -n 1 "$work/silent.out")
slow=$(tail -n 1 "$work/slow.out")

for f in big.bin small.bin note.txt; do
    [ -f "$save/$f" ] || fail "$f was not stored"
    cmp -s "$src/$f" "$save/$f" || fail "$f differs"
done
stored=$(find "$save" -type f | wc -l)
[ "$stored" -eq 3 ] || fail "expected 3 files, found $stored (evil offers stored something?)"
python3 - "$silent" "$slow" <<'PY' || fail "attack did not run as planned: $silent $slow"
import json, sys
silent, slow = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert silent["silent_opened"] >= 16 and silent["dropped"] >= 1, silent  # beyond its share: dropped
assert slow["slow_opened"] >= 1, slow
assert slow["offer_status"].get("429", 0) >= 1, slow  # its share of pending offers ran out
PY
echo "PASS: honest folder sent in ${took}s while under attack: silent $silent; slow and offers $slow"
