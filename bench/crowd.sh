#!/usr/bin/env bash
# What a crowd of hostile hosts costs an honest sender and the receiver. For no attack and for
# each attack of tests/e2e/test_crowded_receiver.sh (silent TCP connections, slowloris TLS
# connections, large offers that nobody answers, one host starting TLS handshakes as fast as it
# can): a fresh lumaro-cli receiver, the crowd in place (the budget it aims at full, or 5 s), then
# honest 20 MB transfers from 127.0.0.1, one after another. Prints the median transfer time, the
# receiver's CPU share (of one core) with the crowd alone and during the transfers, its peak
# memory, and the attackers' counts.
#
#   bench/crowd.sh <build-dir> [--nofile N] [--rounds N]
#
# --nofile: descriptors the receiver may hold (its connection budgets are sized from them; the
# crowds are sized to overfill them). Runs in a network namespace of its own; needs root.
set -euo pipefail

build=${1:?usage: crowd.sh <build-dir> [--nofile N] [--rounds N]}
build=$(cd "$build" && pwd)
shift
nofile=640
rounds=3
while [ $# -gt 0 ]; do
    case $1 in
    --nofile) nofile=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
here=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
cli="$build/src/cli/lumaro-cli"
[ -x "$cli" ] || { echo "lumaro-cli not built in $build" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (network namespace)" >&2; exit 1; }

if [ -z "${LUMARO_BENCH_INNER:-}" ]; then
    exec unshare --net env LUMARO_BENCH_INNER=1 bash -c 'ip link set lo up && exec bash "$0" "$@"' \
        "$0" "$build" --nofile "$nofile" --rounds "$rounds"
fi

. "$here/crowd_attacks.sh"
work=$(mktemp -d)
trap 'crowd_cleanup; rm -rf "$work"' EXIT
tck=$(getconf CLK_TCK)
crowd_sizes "$nofile"
sender_fp=$(crowd_cli sender identity --fingerprint)
receiver_fp=$(crowd_cli receiver identity --fingerprint)
head -c 20971520 /dev/urandom >"$work/honest.bin"

echo "receiver: $nofile descriptors; crowds: $crowd_silent silent, $crowd_slow slowloris," \
    "6 hosts x 2 offers of 4 MiB every 3 s, 1 host x 2 processes of handshakes"
printf '%-10s %12s %12s %12s %12s %10s  %s\n' attack "transfer" "cpu crowd" "cpu transfer" "peak rss" "idle cpu" \
    "attackers"
for attack in none silent slowloris offers flood; do
    rm -rf "$work/save"
    crowd_start_receiver "$nofile" "$sender_fp" || { echo "receiver did not start" >&2; exit 1; }
    started=$(date +%s%N)
    [ "$attack" = none ] || crowd_attack_start "$attack" 120
    crowd_wait_crowd "$attack"
    before=$(crowd_cpu_ticks)
    sleep 5
    crowd_cpu=$((($(crowd_cpu_ticks) - before) * 100 / tck / 5))
    times=()
    before=$(crowd_cpu_ticks)
    window=$(date +%s%N)
    for r in $(seq 1 "$rounds"); do
        crowd_send "$attack-$r" "$receiver_fp"
        [ "$crowd_status" -eq 0 ] || { echo "$attack: honest transfer failed ($crowd_status)" >&2; exit 1; }
        times+=("$crowd_took_ms")
    done
    window_ms=$((($(date +%s%N) - window) / 1000000))
    transfer_cpu=$((($(crowd_cpu_ticks) - before) * 1000 * 100 / tck / window_ms))
    rss=$(crowd_rss_kib VmHWM)
    crowd_attack_stop
    seconds=$((($(date +%s%N) - started) / 1000000000))
    crowd_wait_idle
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((rounds + 1) / 2))p")
    stats=$(crowd_attack_stats "$attack" | python3 -c '
import json, sys
rows = [json.loads(l) for l in sys.stdin if l.strip()]
if not rows:
    print("-"); raise SystemExit
keys = ("silent_opened", "slow_opened", "dropped", "offers_sent", "handshakes", "refused")
total = {k: sum(r[k] for r in rows) for k in keys}
status = {}
for r in rows:
    for k, v in r["offer_status"].items():
        status[k] = status.get(k, 0) + v
secs = float(sys.argv[1])
parts = ["%s %d" % (k, v) for k, v in total.items() if v]
if total["handshakes"] or total["refused"]:
    parts.append("= %.0f handshakes/s, %.0f refused/s" % (total["handshakes"] / secs, total["refused"] / secs))
if status:
    parts.append("offer answers %s" % json.dumps(status, sort_keys=True))
print(", ".join(parts))' "$seconds")
    printf '%-10s %10sms %11s%% %11s%% %9sKiB %9s%%  %s\n' "$attack" "$median" "$crowd_cpu" "$transfer_cpu" \
        "$rss" "$crowd_idle_cpu" "$stats"
    crowd_cleanup
done
