#!/usr/bin/env bash
# What a mobile-flavour device (HUB, on host R) takes from its peers and what it tells them:
#  - a peer whose list names hostile places (loopback, link-local, unspecified, broadcast,
#    multicast, another service's port) and an over-long name: HUB dials none of them (traps wait
#    there) and passes none of them on, and the long name is passed on cut to 64 characters;
#  - its own list goes to that peer once HUB's own connection to it has shown its certificate
#    (curl asks from the peer's address), never to a host that only announced some fingerprint.
# Usage: test_gossip_trust.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_gossip_trust.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
here=$(dirname "$0")
. "$here/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }
command -v openssl >/dev/null || { echo "SKIP: no openssl"; exit 77; }
command -v curl >/dev/null || { echo "SKIP: no curl"; exit 77; }

tag=$$
ns_r="lumaro-gt-$tag-r"
ns_p="lumaro-gt-$tag-p"
netns_scratch "$ns_r" "$ns_p"

if ! netns_pair "$ns_r" "$ns_p" "gtr$tag" "gtp$tag" 10.238.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi
# On P's side: the asker that only announces (.3), and a link-local host.
ip -n "$ns_p" addr add 10.238.0.3/24 dev "gtp$tag"
ip -n "$ns_p" addr add 169.254.5.5/16 dev "gtp$tag"

home="$work/hub"
mkdir -p "$home/config" "$home/data"
hub=(ip netns exec "$ns_r" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli")
hub_fp=$(timeout 60 "${hub[@]}" identity --fingerprint) || fail "identity"
timeout 90 "${hub[@]}" receive --mobile --name HUB </dev/null >"$work/hub.out" 2>"$work/hub.err" &
pids="$pids $!"
for _ in $(seq 1 300); do grep -q "Press Ctrl-C" "$work/hub.out" 2>/dev/null && break; sleep 0.1; done
grep -q "Press Ctrl-C" "$work/hub.out" || fail "HUB did not start"

# A trap on HUB's own loopback, where a list entry "127.0.0.1" would lead.
timeout 90 ip netns exec "$ns_r" python3 - "$work/loop.json" <<'PY' >"$work/loop.out" 2>&1 &
import json, os, socket, sys
def report(n):  # whole or not at all: the test reads it while this runs
    with open(sys.argv[1] + ".tmp", "w") as f:
        json.dump({"trapped": n}, f)
    os.replace(sys.argv[1] + ".tmp", sys.argv[1])
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 40001)); s.listen(8)
n = 0
report(n)
while True:
    s.accept()[0].close(); n += 1
    report(n)
PY
pids="$pids $!"

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/peer.key" -out "$work/peer.crt" -days 1 \
    -subj /CN=peer >/dev/null 2>&1 || fail "openssl"
long_name=$(printf 'G%.0s' $(seq 200))
entry() { printf '{"name":"%s","address":"%s","port":%s,"color":1,"fingerprint":"%s","platform":"android","version":"1.0.0"}' \
    "$1" "$2" "$3" "$(printf 'C4:%.0s' $(seq 31))C4"; }
entries="[$(entry GOOD-FAR 10.238.0.2 40002),$(entry "$long_name" 10.238.5.10 53318),$(entry LOOP 127.0.0.1 40001),\
$(entry LINK 169.254.5.5 40000),$(entry SSH 10.238.0.2 22),$(entry ZERO-PORT 10.238.0.2 0),\
$(entry UNSPECIFIED 0.0.0.0 40001),$(entry BROADCAST 10.238.0.255 53318),$(entry MULTICAST 224.0.0.1 53318)]"
timeout 90 ip netns exec "$ns_p" python3 "$here/gossip_list_peer.py" 10.238.0.2 10.238.0.255 53318 \
    "$work/peer.crt" "$work/peer.key" "$entries" --trap 10.238.0.2:22 --trap 169.254.5.5:40000 --trap 10.238.0.2:40002 \
    --seconds 80 --out "$work/peer.json" >"$work/peer.out" 2>"$work/peer.err" &
pids="$pids $!"

asked_by_hub() { # how many requests HUB made to the peer
    python3 - "$work/peer.json" "$hub_fp" <<'PY' 2>/dev/null || echo 0
import json, sys
stats = json.load(open(sys.argv[1]))
print(sum(r["fingerprint"] == sys.argv[2] for r in stats["requests"]))
PY
}
asked=0
for _ in $(seq 1 150); do asked=$(asked_by_hub); [ "$asked" -ge 1 ] && break; sleep 0.1; done
[ "$asked" -ge 1 ] || fail "HUB never asked the peer for its list"
peer_fp=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["fingerprint"])' "$work/peer.json")

ask() { # FROM FINGERPRINT: HUB's answer to GET /discovery/peers from that address
    ip netns exec "$ns_p" curl -sk --max-time 5 --interface "$1" -H "X-Lumaro-Fingerprint: $2" \
        -o "$work/answer.json" -w '%{http_code}' https://10.238.0.1:53318/discovery/peers
}

# Announcing a fingerprint (here, any text) from an address earns no list.
forged=$(printf 'F0:%.0s' $(seq 31))F0
ip netns exec "$ns_p" python3 - "$forged" <<'PY' || fail "announcer"
import json, socket, sys, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
s.bind(("10.238.0.3", 0))
for _ in range(3):
    s.sendto(json.dumps({"type": "LUMARO_DISCOVER", "name": "ASKER", "fingerprint": sys.argv[1]}).encode(),
             ("10.238.0.255", 53317))
    time.sleep(0.6)
PY
status=$(ask 10.238.0.3 "$forged")
[ "$status" = 403 ] || fail "a device that only announced got $status: $(cat "$work/answer.json")"
grep -q "Unknown device" "$work/answer.json" || fail "unexpected refusal: $(cat "$work/answer.json")"

# The peer HUB reached under its certificate gets the list, without what its own list made up.
status=$(ask 10.238.0.2 "$peer_fp")
[ "$status" = 200 ] || fail "the verified peer got $status: $(cat "$work/answer.json")"
python3 - "$work/answer.json" "$long_name" <<'PY' || fail "HUB passed on what it should not: $(cat "$work/answer.json")"
import json, sys
peers = json.load(open(sys.argv[1]))["peers"]
names = [p["name"] for p in peers]
assert "GOOD-FAR" in names and "LIST-PEER" in names, names
assert sys.argv[2][:64] in names and all(len(n) <= 64 for n in names), names
for bad in ("LOOP", "LINK", "SSH", "ZERO-PORT", "UNSPECIFIED", "BROADCAST", "MULTICAST"):
    assert bad not in names, bad
assert peers[-1]["name"] == "HUB", peers[-1]
PY

# HUB does dial what the list names plausibly (GOOD-FAR, a trap too); by then it had every other
# entry in hand, and no other trap was ever dialled.
dialled_good() {
    python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["trapped"]["10.238.0.2:40002"])' \
        "$work/peer.json" 2>/dev/null || echo 0
}
dialled=0
for _ in $(seq 1 300); do dialled=$(dialled_good); [ "$dialled" -ge 1 ] && break; sleep 0.1; done
[ "$dialled" -ge 1 ] || fail "HUB never dialled the plausible entry"
python3 - "$work/peer.json" "$work/loop.json" <<'PY' || fail "HUB dialled a place only a peer list named"
import json, sys
trapped = json.load(open(sys.argv[1]))["trapped"]
del trapped["10.238.0.2:40002"]
trapped["127.0.0.1:40001"] = json.load(open(sys.argv[2]))["trapped"]
assert not any(trapped.values()), trapped
PY
echo "PASS: HUB kept and dialled nothing a list made up, and told its list only to the peer it had verified"
