#!/usr/bin/env bash
# Two hosts on one link: two network namespaces joined by a veth pair. A receiving lumaro-cli in
# one trusts the sender's fingerprint; a sending lumaro-cli in the other finds it by name through
# discovery and sends a folder of several files. The stored files must match by SHA-256.
# Usage: test_cli_transfer.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_cli_transfer.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
. "$(dirname "$0")/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

tag=$$
ns_r="lumaro-cli-$tag-r"
ns_s="lumaro-cli-$tag-s"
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

if ! netns_pair "$ns_r" "$ns_s" "lcr$tag" "lcs$tag" 10.232.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi

# Runs lumaro-cli in a namespace with a home of its own (identity, preferences, history), for at
# most two minutes.
in_host() {
    local ns=$1 home="$work/$2"
    shift 2
    mkdir -p "$home/config" "$home/data"
    timeout 120 ip netns exec "$ns" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" "$@"
}

sender_fp=$(in_host "$ns_s" sender identity --fingerprint) || fail "sender identity"
[ ${#sender_fp} -eq 95 ] || fail "bad sender fingerprint '$sender_fp'"

# The folder: several files, one in a sub-folder, one empty, one of a few MiB.
src="$work/Holiday Photos"
mkdir -p "$src/raw"
head -c 3145728 /dev/urandom >"$src/IMG_0001.jpg"
head -c 70000 /dev/urandom >"$src/IMG_0002.jpg"
head -c 12345 /dev/urandom >"$src/raw/IMG_0003.cr2"
printf 'notes about the trip\n' >"$src/notes.txt"
: >"$src/empty.dat"

save="$work/save"
mkdir -p "$work/receiver/config" "$work/receiver/data"
# Started directly (not through a function) so that $! is timeout, which passes TERM on.
timeout 120 ip netns exec "$ns_r" env HOME="$work/receiver" XDG_CONFIG_HOME="$work/receiver/config" \
    XDG_DATA_HOME="$work/receiver/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
    "$cli" receive --once --name E2E-RECEIVER --save-dir "$save" --accept-from "$sender_fp" \
    </dev/null >"$work/receiver.out" 2>"$work/receiver.err" &
pid_r=$!
for _ in $(seq 1 300); do
    grep -q "Press Ctrl-C" "$work/receiver.out" 2>/dev/null && break
    kill -0 "$pid_r" 2>/dev/null || fail "receiver exited early"
    sleep 0.1
done
grep -q "Press Ctrl-C" "$work/receiver.out" || fail "receiver did not start"

status=0
in_host "$ns_s" sender send --to E2E-RECEIVER --wait 10 "$src" >"$work/sender.out" 2>"$work/sender.err" || status=$?
[ "$status" -eq 0 ] || fail "sender exited with $status"
grep -q "Waiting for E2E-RECEIVER" "$work/sender.out" || fail "sender did not wait for E2E-RECEIVER"
grep -q "at 10.232.0.1:53318" "$work/sender.out" || fail "sender did not find the receiver by discovery"

status=0
wait "$pid_r" || status=$?
pid_r=""
[ "$status" -eq 0 ] || fail "receiver exited with $status"
grep -q "Offer from .* at 10.232.0.2" "$work/receiver.out" || fail "offer not shown with the sender's address"
grep -q "Folder received successfully\|Files received successfully" "$work/receiver.out" || fail "no success line"

count=0
while IFS= read -r -d '' file; do
    name=$(basename "$file")
    [ -f "$save/$name" ] || fail "$name was not stored"
    want=$(sha256sum <"$file" | cut -d' ' -f1)
    got=$(sha256sum <"$save/$name" | cut -d' ' -f1)
    [ "$want" = "$got" ] || fail "$name differs (SHA-256 $got, expected $want)"
    count=$((count + 1))
done < <(find "$src" -type f -print0)
stored=$(find "$save" -type f | wc -l)
[ "$count" -eq 5 ] && [ "$stored" -eq 5 ] || fail "expected 5 files, sent $count, stored $stored"
echo "PASS: $count files sent by name through discovery, all identical"
