#!/usr/bin/env bash
# Gossip across links: hosts A and C sit on two different links with B on both, so C hears only
# B's broadcasts (and A only B's). B forwards unicast. C must still list A, learnt from B's peer
# list, and send A a file that arrives byte for byte. A fake device beside B announces a
# fingerprint its server does not have: C's gossip request to it must carry no byte.
# Usage: test_gossip_three_ns.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_gossip_three_ns.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
here=$(dirname "$0")
. "$here/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }
command -v openssl >/dev/null || { echo "SKIP: no openssl"; exit 77; }

tag=$$
ns_a="lumaro-g3-$tag-a"
ns_b="lumaro-g3-$tag-b"
ns_c="lumaro-g3-$tag-c"
work=$(mktemp -d)
pids=""

cleanup() {
    for p in $pids; do
        kill -TERM "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    for ns in "$ns_a" "$ns_b" "$ns_c"; do ip netns del "$ns" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err "$work"/*.json; do
        [ -s "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
    done
    exit 1
}

# A —(10.241.1.0/24)— B —(10.241.2.0/24)— C
if ! netns_pair "$ns_a" "$ns_b" "g3a$tag" "g3ba$tag" 10.241.1; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi
ip netns add "$ns_c"
ip link add "g3bc$tag" netns "$ns_b" type veth peer name "g3c$tag" netns "$ns_c"
ip -n "$ns_c" link set lo up
ip -n "$ns_b" addr add 10.241.2.1/24 dev "g3bc$tag"
ip -n "$ns_c" addr add 10.241.2.2/24 dev "g3c$tag"
ip -n "$ns_b" link set "g3bc$tag" up
ip -n "$ns_c" link set "g3c$tag" up
ip -n "$ns_c" route add default dev "g3c$tag"
# Unicast crosses B; broadcasts never do.
ip netns exec "$ns_b" sysctl -qw net.ipv4.ip_forward=1
ip -n "$ns_a" route add 10.241.2.0/24 via 10.241.1.2
ip -n "$ns_c" route add 10.241.1.0/24 via 10.241.2.1
# The fake device is one more host on C's link.
ip -n "$ns_b" addr add 10.241.2.3/24 dev "g3bc$tag"

# home_of HOME-NAME: sets `as_host` to the environment of a host with a home of its own.
home_of() {
    local home="$work/$1"
    mkdir -p "$home/config" "$home/data"
    as_host=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli")
}
# host NS HOME-NAME SECONDS ARGS...: the CLI as that host, in the foreground.
host() {
    local ns=$1 seconds=$3
    home_of "$2"
    shift 3
    timeout "$seconds" ip netns exec "$ns" "${as_host[@]}" "$@"
}

fp_a=$(host "$ns_a" a 60 identity --fingerprint) || fail "identity of A"
fp_c=$(host "$ns_c" c 60 identity --fingerprint) || fail "identity of C"
[ "${#fp_a}" -eq 95 ] && [ "${#fp_c}" -eq 95 ] || fail "identities: '$fp_a' '$fp_c'"

wait_for() { # file pattern pid
    for _ in $(seq 1 300); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A receives (from C only, without asking) and files into its save folder.
save_a="$work/save-a"
home_of a
timeout 120 ip netns exec "$ns_a" "${as_host[@]}" receive --mobile --once --name G3-ALPHA --save-dir "$save_a" --accept-from "$fp_c" \
    </dev/null >"$work/a.out" 2>"$work/a.err" &
pid_a=$!
pids="$pids $pid_a"
# B serves its peer list; it accepts nothing.
home_of b
timeout 120 ip netns exec "$ns_b" "${as_host[@]}" receive --mobile --name G3-BRAVO </dev/null >"$work/b.out" 2>"$work/b.err" &
pid_b=$!
pids="$pids $pid_b"
wait_for "$work/a.out" "Press Ctrl-C" "$pid_a" || fail "A did not start"
wait_for "$work/b.out" "Press Ctrl-C" "$pid_b" || fail "B did not start"

# The fake device announces a fingerprint that is not its certificate's.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/fake.key" -out "$work/fake.crt" -days 1 \
    -subj /CN=fake >/dev/null 2>&1 || fail "openssl"
fake_fp=$(python3 -c 'import sys; print(":".join(["5A"] * 32))')
timeout 120 ip netns exec "$ns_b" python3 "$here/gossip_fake_peer.py" 10.241.2.3 10.241.2.255 53400 \
    "$work/fake.crt" "$work/fake.key" --fingerprint "$fake_fp" --seconds 60 --out "$work/fake.json" \
    >"$work/fake.out" 2>"$work/fake.err" &
pid_f=$!
pids="$pids $pid_f"

# Let B hear A before C asks (B announces every 2 s, A at once).
sleep 3
list=""
for attempt in 1 2 3; do
    host "$ns_c" c 60 list --gossip --name G3-CHARLIE --wait 9 </dev/null >"$work/list.out" 2>"$work/list.err" || fail "list --gossip failed"
    list=$(cat "$work/list.out")
    grep -q "^G3-ALPHA " "$work/list.out" && break
done
echo "$list"
line_a=$(grep "^G3-ALPHA " "$work/list.out") || fail "C did not learn A through gossip"
line_b=$(grep "^G3-BRAVO " "$work/list.out") || fail "C does not list B"
echo "$line_a" | grep -q " 10\.241\.1\.1 .* gossip " || fail "A is not listed at its address as gossip: $line_a"
echo "$line_b" | grep -q " heard " || fail "B is not listed as heard: $line_b"
learnt_fp=$(echo "$line_a" | awk '{print $NF}')
[ "$learnt_fp" = "$fp_a" ] || fail "A's fingerprint through gossip is '$learnt_fp', not '$fp_a'"
grep -q "^FAKE-PEER " "$work/list.out" || fail "C did not hear the fake device (so it never asked it)"

# C sends to the address and fingerprint it learnt.
src="$work/Payload.bin"
head -c 3145728 /dev/urandom >"$src"
host "$ns_c" c 60 send --to 10.241.1.1 --fingerprint "$learnt_fp" --name G3-CHARLIE "$src" </dev/null >"$work/send.out" 2>"$work/send.err" ||
    fail "C could not send to A"
wait "$pid_a" || fail "A's receive ended with $?"
cmp -s "$src" "$save_a/Payload.bin" || fail "the file at A differs from what C sent"

kill -TERM "$pid_f" 2>/dev/null || true
wait "$pid_f" || true
[ -s "$work/fake.json" ] || fail "the fake device wrote no report"
python3 - "$work/fake.json" <<'PY' || fail "the gossip request to the wrong fingerprint carried bytes"
import json, sys
stats = json.load(open(sys.argv[1]))
assert stats["connections"] >= 1, stats  # C did try it
assert stats["bytes"] == 0, stats        # and sent nothing once it saw the certificate
PY
echo "PASS: C learnt A through B's list and sent it a file; fake device: $(cat "$work/fake.json")"
