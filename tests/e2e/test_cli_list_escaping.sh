#!/usr/bin/env bash
# A hostile announcement on the link: a device name, platform and fingerprint full of terminal
# control sequences (ESC, BEL, CSI, OSC, C1 CSI U+009B, RIGHT-TO-LEFT OVERRIDE U+202E). `lumaro-cli
# list` in the other namespace must print each of them as a visible escape, never raw.
# Usage: test_cli_list_escaping.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_cli_list_escaping.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
. "$(dirname "$0")/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: no python3"; exit 77; }

tag=$$
ns_l="lumaro-esc-$tag-l"
ns_p="lumaro-esc-$tag-p"
work=$(mktemp -d)
pid_p=""

cleanup() {
    if [ -n "$pid_p" ]; then
        kill -TERM "$pid_p" 2>/dev/null || true
        wait "$pid_p" 2>/dev/null || true
    fi
    ip netns del "$ns_l" 2>/dev/null || true
    ip netns del "$ns_p" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -s "$f" ] && { echo "--- $f"; od -c "$f" | tail -n 40; }
    done
    exit 1
}

if ! netns_pair "$ns_l" "$ns_p" "lel$tag" "lep$tag" 10.233.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi

# The peer: Python sends the announcement to the listener twice a second.
ip netns exec "$ns_p" python3 - >"$work/peer.out" 2>"$work/peer.err" <<'PY' &
import json, socket, time
nasty = "\x1b[2J\x07\x1b]0;owned\x07\u009b31m\u202e"
datagram = json.dumps({"type": "LUMARO_DISCOVER", "name": "EVIL" + nasty + "NAME", "color": 1, "platform": "lin" + nasty + "ux",
                       "version": "1.0.0", "fingerprint": "AB" + nasty + "CD"}).encode()
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for _ in range(40):
    s.sendto(datagram, ("10.233.0.1", 53317))
    time.sleep(0.5)
PY
pid_p=$!

home="$work/home"
mkdir -p "$home/config" "$home/data"
ip netns exec "$ns_l" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" list --wait 3 >"$work/list.out" 2>"$work/list.err" ||
    fail "lumaro-cli list failed"

out="$work/list.out"
grep -q 'EVIL' "$out" || fail "the announcement was not heard"
# No raw ESC, BEL, U+009B (c2 9b) or U+202E (e2 80 ae) anywhere in what was printed.
if LC_ALL=C grep -q $'\x1b\|\x07\|\xc2\x9b\|\xe2\x80\xae' "$out" "$work/list.err"; then
    fail "raw control characters reached the terminal"
fi
shown='\x1b[2J\x07\x1b]0;owned\x07\u009b31m\u202e'
grep -qF "EVIL${shown}NAME" "$out" || fail "the name is not shown escaped"
grep -qF "AB${shown}CD" "$out" || fail "the fingerprint is not shown escaped"
grep -qF "lin${shown}ux" "$out" || fail "the platform is not shown escaped"

# For scripts: one JSON array that any parser reads back to the exact texts, with every control
# character escaped by the encoder (no raw ones on the terminal either).
ip netns exec "$ns_l" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" list --wait 3 --json >"$work/json.out" 2>"$work/json.err" ||
    fail "lumaro-cli list --json failed"
if LC_ALL=C grep -q $'\x1b\|\x07\|\xc2\x9b' "$work/json.out"; then
    fail "raw control characters in the JSON output"
fi
python3 -m json.tool "$work/json.out" >/dev/null || fail "list --json is not valid JSON"
python3 - "$work/json.out" <<'PY' || fail "list --json does not carry the announced texts"
import json, sys
nasty = "\x1b[2J\x07\x1b]0;owned\x07\u009b31m\u202e"
devices = json.load(open(sys.argv[1]))
evil = [d for d in devices if d["name"] == "EVIL" + nasty + "NAME"]
assert len(evil) == 1, devices
d = evil[0]
assert d["address"] == "10.233.0.2" and d["port"] == 53318, d
assert d["platform"] == "lin" + nasty + "ux" and d["fingerprint"] == "AB" + nasty + "CD", d
assert d["colorIndex"] == 1 and d["version"] == "1.0.0" and d["lastSeen"].endswith("Z"), d
PY
echo "PASS"
cat "$out"
