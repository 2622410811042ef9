#!/usr/bin/env bash
# A receiver crowded by hostile hosts on many addresses, in turn: (a) silent TCP connections,
# (b) slowloris TLS connections, (c) large offers that nobody answers, (d) one host starting TLS
# handshakes as fast as it can. Each time an honest 20 MB transfer from a fresh address must
# complete byte for byte, the receiver's memory must stay bounded, and once the attack stops it
# must hold no connection and be idle. The receiver may hold 640 descriptors, so the hundreds of
# attackers overfill both connection budgets that it sizes from them. Timings: bench/crowd.sh.
# Usage: test_crowded_receiver.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_crowded_receiver.sh <build-dir>}
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/netns_pair.sh"
netns_require
cli="$build/src/cli/lumaro-cli"
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

if [ -z "${LUMARO_CROWD_INNER:-}" ]; then
    # A namespace of its own: only its loopback, 127.0.0.0/8, carries anything.
    unshare --net true 2>/dev/null || { echo "SKIP: cannot create a network namespace"; exit 77; }
    exec unshare --net env LUMARO_CROWD_INNER=1 bash -c 'ip link set lo up && exec bash "$0" "$@"' \
        "$0" "$build"
fi

. "$here/crowd_attacks.sh"
work=$(mktemp -d)
trap 'crowd_cleanup; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -s "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }
    done
    exit 1
}

nofile=640
max_rss_kib=$((512 * 1024)) # what the receiver may grow to under any of the attacks
crowd_sizes "$nofile"
sender_fp=$(crowd_cli sender identity --fingerprint) || fail "sender identity"
receiver_fp=$(crowd_cli receiver identity --fingerprint) || fail "receiver identity"
head -c 20971520 /dev/urandom >"$work/honest.bin"
crowd_start_receiver "$nofile" "$sender_fp" || fail "receiver did not start"
[ "$(crowd_nofile)" -eq "$nofile" ] || fail "the receiver did not raise its descriptor limit to $nofile"

summary=""
for attack in silent slowloris offers flood; do
    crowd_attack_start "$attack" 90
    crowd_wait_crowd "$attack" # the crowd is in place, and renews what it loses
    for p in $crowd_attackers; do kill -0 "$p" 2>/dev/null || fail "$attack: an attacker stopped early"; done
    case $attack in
    silent) [ "$crowd_held" -ge "$crowd_handshake_budget" ] || fail "silent: the crowd holds only $crowd_held" ;;
    slowloris) [ "$crowd_held" -ge "$crowd_connection_budget" ] || fail "slowloris: the crowd holds only $crowd_held" ;;
    esac
    crowd_send "$attack" "$receiver_fp"
    [ "$crowd_status" -eq 0 ] || fail "$attack: the honest sender exited with $crowd_status"
    cmp -s "$work/honest.bin" "$work/save/honest-$attack.bin" || fail "$attack: the stored file differs"
    rss=$(crowd_rss_kib VmHWM)
    crowd_attack_stop
    [ "$rss" -lt "$max_rss_kib" ] || fail "$attack: the receiver grew to $rss KiB"
    stats=$(crowd_attack_stats "$attack")
    python3 - "$attack" "$crowd_silent" "$crowd_slow" "$stats" <<'PY' || fail "$attack did not run as planned: $stats"
import json, sys
attack, silent, slow = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
stats = [json.loads(line) for line in sys.argv[4].splitlines()]
total = {k: sum(s[k] for s in stats) for k in ("silent_opened", "slow_opened", "dropped", "handshakes", "refused")}
# More than the budget they aim at: the receiver had to drop some to let the sender in.
if attack == "silent":
    assert total["silent_opened"] >= silent, total
if attack == "slowloris":
    assert total["slow_opened"] >= slow, total
if attack == "offers":
    held = sum(s["offer_status"].get("200", 0) for s in stats)
    assert held >= 6, stats  # every host had large offers held
if attack == "flood":
    # Most connections were closed before any TLS work; the rest came at the allowed rate.
    assert total["refused"] > 10 * total["handshakes"], total
    assert total["handshakes"] <= 20 * 70 + 20, total
PY
    crowd_wait_idle
    [ "$(crowd_connections)" -eq 0 ] || fail "$attack: the receiver still holds connections"
    [ "$crowd_idle_cpu" -le 5 ] || fail "$attack: the receiver uses ${crowd_idle_cpu}% CPU afterwards"
    summary="$summary $attack:${crowd_took_ms}ms,${rss}KiB"
done
kill -0 "$crowd_receiver" || fail "the receiver died"
stored=$(find "$work/save" -type f | wc -l)
[ "$stored" -eq 4 ] || fail "expected 4 stored files, found $stored"
echo "PASS: honest transfers under each attack (time, receiver peak memory):$summary"
