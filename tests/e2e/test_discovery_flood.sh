#!/usr/bin/env bash
# Discovery under a flood. Host L lists devices; host X runs real devices and forges datagrams
# from many addresses of its link (raw sockets):
#  1. announcements with a fingerprint and a fresh name each from 60 addresses, 120 a second, a
#     quarter of them carrying the real device's name: the desktop and the gossip lister, both
#     started while the flood runs, list the real device at its address with its fingerprint; an
#     over-long name announced meanwhile is listed cut to 64 characters;
#  2. one-byte datagrams from 20,000 addresses, 6,000 a second (the gossip stack remembers 4,096
#     sources): a device started in the middle of it is listed.
# Usage: test_discovery_flood.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_discovery_flood.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
here=$(dirname "$0")
. "$here/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

tag=$$
ns_l="lumaro-fl-$tag-l"
ns_x="lumaro-fl-$tag-x"
netns_scratch "$ns_l" "$ns_x"

if ! netns_pair "$ns_l" "$ns_x" "fll$tag" "flx$tag" 10.235.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi

# in_home NS HOME: sets `run` to the CLI run in that namespace with a home of its own.
in_home() {
    local home="$work/$2"
    mkdir -p "$home/config" "$home/data"
    run=(ip netns exec "$1" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli")
}
started_ok() { # out-file pid
    for _ in $(seq 1 300); do
        grep -q "Press Ctrl-C" "$1" 2>/dev/null && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

in_home "$ns_x" real
real_fp=$(timeout 60 "${run[@]}" identity --fingerprint) || fail "identity"
in_home "$ns_x" newcomer
new_fp=$(timeout 60 "${run[@]}" identity --fingerprint) || fail "identity"
in_home "$ns_l" lister
timeout 60 "${run[@]}" identity --fingerprint >/dev/null || fail "identity"
# A second host on X's link sends the over-long name: the gossip stack takes one datagram per
# address and half second, which must not cost the real device its announcements.
ip -n "$ns_x" addr add 10.235.0.3/24 dev "flx$tag"

# --- 1. Announcements from 60 addresses, while the real device announces every 2 s.
in_home "$ns_x" real
timeout 60 "${run[@]}" receive --mobile --name REAL-PEER </dev/null >"$work/real.out" 2>"$work/real.err" &
pid_real=$!
pids="$pids $pid_real"
started_ok "$work/real.out" "$pid_real" || fail "the real device did not start"

timeout 30 ip netns exec "$ns_x" python3 "$here/discovery_flooder.py" announce 10.235.0.255 \
    --sources 60 --first 10.235.1.1 --rate 120 --seconds 9 --impostor REAL-PEER --out "$work/flood.json" \
    >"$work/flood.out" 2>"$work/flood.err" &
pid_flood=$!
pids="$pids $pid_flood"
long_name=$(printf 'L%.0s' $(seq 300))
timeout 30 ip netns exec "$ns_x" python3 - "$long_name" >"$work/long.out" 2>"$work/long.err" <<'PY' &
import json, socket, sys, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
s.bind(("10.235.0.3", 0))
datagram = json.dumps({"type": "LUMARO_DISCOVER", "name": sys.argv[1], "fingerprint": "AB:CD"}).encode()
for _ in range(10):
    s.sendto(datagram, ("10.235.0.255", 53317))
    time.sleep(1)
PY
pids="$pids $!"
sleep 1.5 # the flood is in full swing before anyone listens

in_home "$ns_l" lister
timeout 40 "${run[@]}" list --gossip --wait 6 --name LISTER >"$work/gossip1.out" 2>"$work/gossip1.err" &
pid_g=$!
timeout 40 "${run[@]}" list --json --wait 4 --name LISTER-D >"$work/desktop1.out" 2>"$work/desktop1.err" &
pid_d=$!
wait "$pid_g" || fail "list --gossip ended with $?"
wait "$pid_d" || fail "list ended with $?"
wait "$pid_flood" || fail "the flooder failed"
kill -TERM "$pid_real"
wait "$pid_real" || true

cat "$work/flood.json"
grep -q "^REAL-PEER .* 10\.235\.0\.2 .* heard *$real_fp\$" "$work/gossip1.out" ||
    fail "the gossip list hides the real device: $(grep "10\.235\.0\.2 " "$work/gossip1.out")"
python3 - "$work/gossip1.out" "$long_name" <<'PY' || fail "gossip list: the flood did not arrive as planned"
import re, sys
lines = open(sys.argv[1]).read().splitlines()
flood = [l.split()[1] for l in lines if l.startswith(("FLOOD-", "REAL-PEER ")) and " 10.235.1." in l]
assert len(flood) >= 60, f"only {len(flood)} flood entries listed"  # it arrived, and took room
assert max(flood.count(a) for a in set(flood)) <= 2, "an address holds more than two names"
assert any(l.startswith(sys.argv[2][:64] + " ") for l in lines), "the long name is not listed cut to 64"
PY
python3 - "$work/desktop1.out" "$real_fp" "$long_name" <<'PY' || fail "the desktop list hides the real device"
import json, sys
devices = json.load(open(sys.argv[1]))
real = [d for d in devices if d["name"] == "REAL-PEER" and d["address"] == "10.235.0.2"]
assert real and real[0]["fingerprint"] == sys.argv[2], real
assert sum(d["name"].startswith("FLOOD-") for d in devices) >= 60, "the flood did not arrive"
assert max(len(d["name"]) for d in devices) == 64, "a name longer than 64 characters is listed"
assert sys.argv[3][:64] in [d["name"] for d in devices], "the long name is not listed cut to 64"
PY

# --- 2. One-byte datagrams from 20,000 addresses; a device starts in the middle of them.
in_home "$ns_l" lister
timeout 40 "${run[@]}" list --gossip --wait 7 --name LISTER >"$work/gossip2.out" 2>"$work/gossip2.err" &
pid_g=$!
sleep 0.5
timeout 30 ip netns exec "$ns_x" python3 "$here/discovery_flooder.py" garbage 10.235.0.255 \
    --sources 20000 --first 10.235.128.1 --rate 6000 --seconds 6 --out "$work/garbage.json" \
    >"$work/garbage.out" 2>"$work/garbage.err" &
pid_flood=$!
pids="$pids $pid_flood"
sleep 2.5 # 15,000 forged sources by now
in_home "$ns_x" newcomer
timeout 60 "${run[@]}" receive --mobile --name NEWCOMER </dev/null >"$work/newcomer.out" 2>"$work/newcomer.err" &
pid_new=$!
pids="$pids $pid_new"
wait "$pid_g" || fail "list --gossip ended with $?"
wait "$pid_flood" || fail "the flooder failed"
cat "$work/garbage.json"
python3 - "$work/garbage.json" <<'PY' || fail "the forged datagrams did not go out as planned"
import json, sys
report = json.load(open(sys.argv[1]))
assert report["sent"] >= 20000, report  # every forged source at least once
PY
grep -q "^NEWCOMER .* 10\.235\.0\.2 .* heard *$new_fp\$" "$work/gossip2.out" ||
    fail "a device started during the forged flood was not discovered"
echo "PASS: the real device stayed listed through the announcement flood and a newcomer was found through the forged one"
