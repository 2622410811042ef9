#!/usr/bin/env bash
# A link that carries no broadcast: two namespaces joined by a point-to-point veth pair (each
# side a /32 address with a peer route, no broadcast address, no default route), so discovery
# hears nothing. The sender adds the receiver by address after comparing its fingerprint, lists
# it, and sends to it by name; a wrong fingerprint adds nothing.
# Usage: test_add_by_address.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_add_by_address.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
. "$(dirname "$0")/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

tag=$$
ns_r="lumaro-aba-$tag-r"
ns_s="lumaro-aba-$tag-s"
work=$(mktemp -d)
pid_r=""

cleanup() {
    if [ -n "$pid_r" ]; then
        kill -TERM "$pid_r" 2>/dev/null || true
        wait "$pid_r" 2>/dev/null || true
    fi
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

ip netns add "$ns_r" 2>/dev/null || { echo "SKIP: cannot create network namespaces here"; exit 77; }
ip netns add "$ns_s"
ip link add "abr$tag" netns "$ns_r" type veth peer name "abs$tag" netns "$ns_s"
for ns in "$ns_r" "$ns_s"; do ip -n "$ns" link set lo up; done
ip -n "$ns_r" addr add 10.234.0.1 peer 10.234.0.2/32 dev "abr$tag"
ip -n "$ns_s" addr add 10.234.0.2 peer 10.234.0.1/32 dev "abs$tag"
ip -n "$ns_r" link set "abr$tag" up
ip -n "$ns_s" link set "abs$tag" up

in_host() {
    local ns=$1 home="$work/$2"
    shift 2
    mkdir -p "$home/config" "$home/data"
    timeout 120 ip netns exec "$ns" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" "$@"
}

sender_fp=$(in_host "$ns_s" sender identity --fingerprint) || fail "sender identity"
receiver_fp=$(in_host "$ns_r" receiver identity --fingerprint) || fail "receiver identity"

save="$work/save"
mkdir -p "$save" "$work/receiver/config" "$work/receiver/data"
timeout 120 ip netns exec "$ns_r" env HOME="$work/receiver" XDG_CONFIG_HOME="$work/receiver/config" \
    XDG_DATA_HOME="$work/receiver/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
    "$cli" receive --once --json --name OFFICE-PC --save-dir "$save" --accept-from "$sender_fp" \
    </dev/null >"$work/receiver.out" 2>"$work/receiver.err" &
pid_r=$!
# JSON mode prints no banner: the receiver is up once its port answers TLS.
for _ in $(seq 1 100); do
    kill -0 "$pid_r" 2>/dev/null || fail "receiver exited early"
    ip netns exec "$ns_r" bash -c 'exec 3<>/dev/tcp/127.0.0.1/53318' 2>/dev/null && break
    sleep 0.1
done

# Discovery hears nothing on this link.
in_host "$ns_s" sender list --wait 3 >"$work/list-before.out" 2>"$work/list-before.err" || fail "list"
grep -q "No devices found." "$work/list-before.out" || fail "discovery was not blocked: $(cat "$work/list-before.out")"

# The fingerprint the device presents, then a wrong one that adds nothing.
probed=$(in_host "$ns_s" sender devices probe 10.234.0.1) || fail "probe"
[ "$probed" = "$receiver_fp" ] || fail "probe printed '$probed', the receiver's is '$receiver_fp'"
wrong=$(printf 'AB:%.0s' $(seq 31))AB
if in_host "$ns_s" sender devices add 10.234.0.1 --fingerprint "$wrong" >"$work/wrong.out" 2>"$work/wrong.err"; then
    fail "a wrong fingerprint was accepted"
fi
grep -q "presents another fingerprint" "$work/wrong.err" || fail "no explanation for the wrong fingerprint"
[ "$(in_host "$ns_s" sender devices list --json)" = "[]" ] || fail "the wrong device was stored"

in_host "$ns_s" sender devices add 10.234.0.1:53318 --fingerprint "$receiver_fp" --name OFFICE \
    >"$work/add.out" 2>"$work/add.err" || fail "add"
in_host "$ns_s" sender list --wait 2 --json >"$work/list.out" 2>"$work/list.err" || fail "list --json"
python3 - "$work/list.out" "$receiver_fp" <<'PY' || fail "the added device is not listed"
import json, sys
devices = json.load(open(sys.argv[1]))
assert [(d["name"], d["address"], d["port"], d["fingerprint"], d["platform"]) for d in devices] == \
    [("OFFICE", "10.234.0.1", 53318, sys.argv[2], "manual")], devices
PY

head -c 2097152 /dev/urandom >"$work/report.bin"
in_host "$ns_s" sender send --json --to OFFICE "$work/report.bin" >"$work/send.out" 2>"$work/send.err" ||
    fail "send by name"
wait "$pid_r" || fail "receiver ended with an error"
pid_r=""
cmp "$work/report.bin" "$save/report.bin" || fail "the received file differs"

# Scripts read the events line by line: every line one JSON object, in a sensible order.
python3 - "$work/send.out" "$work/receiver.out" "$save/report.bin" <<'PY' || fail "the JSON event lines are wrong"
import json, sys
def events(path):
    lines = [json.loads(l) for l in open(path) if l.strip()]
    assert all(list(e)[0] == "event" for e in lines), lines
    return lines
sent = events(sys.argv[1])
names = [e["event"] for e in sent]
assert names[0] == "offer" and names[1] == "accepted" and names[-1] == "done", names
assert set(names[2:-1]) <= {"progress"}, names
assert sent[0]["to"] == "OFFICE" and sent[0]["bytes"] == 2097152 and sent[0]["files"][0]["name"] == "report.bin"
assert sent[-1]["ok"] is True and sent[-1]["bytes"] == 2097152, sent[-1]
got = events(sys.argv[2])
names = [e["event"] for e in got]
assert names[0] == "offer" and names[1] == "accepted" and names[-2:] == ["saved", "done"], names
assert got[0]["bytes"] == 2097152 and got[0]["identityChanged"] is False
assert got[-2]["path"] == sys.argv[3] and got[-1]["ok"] is True, got[-2:]
PY
echo PASS
