#!/usr/bin/env bash
# Every performance figure of the project in one run, side by side: lumaro-cli to disk against
# curl → nginx (body to a file, and dropped) and dd with fdatasync, window/CLI receive ratio,
# idle CPU per route, small files per second, and peak memory of both sides. Runs
# bench/cli_throughput.sh and bench/gui_cost.sh one after the other (their full output is kept)
# and ends with one Markdown table of the figures and the goals they answer.
#
#   bench/figures.sh <build-dir> [--rounds N] [--size-mib N] [--small-files N] [--memory-mib N]
#                                [--interval S] [--settle S] [--out DIR]
#
# Defaults: 3 rounds of 1024 MiB, 10,000 small files, a 10240 MiB file for the memory figure
# (written to the disk and deleted at once: about 10 GiB must be free under $TMPDIR), 20 s per
# idle measurement after 15 s to settle. Needs root (network namespaces), and what the two
# scripts need (nginx-light is installed on first use; Xvfb, xdotool).
set -euo pipefail

build=${1:?usage: figures.sh <build-dir> [--rounds N] [--size-mib N] [--small-files N] [--memory-mib N] [--interval S] [--settle S] [--out DIR]}
shift
rounds=3
size_mib=1024
small_files=10000
memory_mib=10240
interval=20
settle=15
out=""
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --size-mib) size_mib=$2; shift 2 ;;
    --small-files) small_files=$2; shift 2 ;;
    --memory-mib) memory_mib=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
here=$(cd "$(dirname "$0")" && pwd)
out=${out:-$(mktemp -d "${TMPDIR:-/tmp}/lumaro-figures.XXXXXX")}
mkdir -p "$out"
echo "Full output in $out"

echo "== lumaro-cli against curl → nginx and dd =="
bash "$here/cli_throughput.sh" "$build" --rounds "$rounds" --size-mib "$size_mib" \
    --small-files "$small_files" --memory-mib "$memory_mib" 2>&1 | tee "$out/cli.txt"
echo
echo "== The window =="
bash "$here/gui_cost.sh" "$build" --rounds "$rounds" --size-mib "$size_mib" --interval "$interval" \
    --settle "$settle" 2>&1 | tee "$out/gui.txt"

cli="$out/cli.txt"
gui="$out/gui.txt"
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", v[int((NR + 1) / 2)]; else print "?" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else print "?" }'; }
mb() { awk -v k="$1" 'BEGIN { if (k + 0 > 0) printf "%.1f", k / 1024; else print "?" }'; }

ours=$(sed -n 's/^lumaro-cli  round [0-9]*: upload \([0-9.]*\) MB\/s.*/\1/p' "$cli" | median)
nginx=$(sed -n 's/^curl→nginx  round [0-9]*: \([0-9.]*\) MB\/s.*/\1/p' "$cli" | median)
discard=$(sed -n 's/^curl→nginx discarding the body (TLS only): \([0-9.]*\) MB\/s/\1/p' "$cli" | median)
disk=$(sed -n 's/^dd conv=fdatasync: \([0-9.]*\) MB\/s/\1/p' "$cli" | median)
lower=$(awk -v a="$discard" -v b="$disk" 'BEGIN { print (a < b ? a : b) }')
# Peak memory lines follow their transfer: the 1 GiB rounds, the small files, the large file.
read -r big_tx big_rx < <(sed -n 's/^            peak memory: sender \([0-9]*\) KiB, receiver \([0-9]*\) KiB$/\1 \2/p' "$cli" | head -n 1)
read -r small_tx small_rx < <(sed -n 's/^            peak memory: sender \([0-9]*\) KiB, receiver \([0-9]*\) KiB$/\1 \2/p' "$cli" | tail -n 1)
files_per_s=$(sed -n 's/^lumaro-cli: \([0-9]*\) files\/s.*/\1/p' "$cli")
read -r large_tx large_rx < <(sed -n 's/.*; peak memory: sender \([0-9]*\) KiB, receiver \([0-9]*\) KiB$/\1 \2/p' "$cli")
window_ratio=$(sed -n 's/^ratio of medians: \([0-9.?]*\)$/\1/p' "$gui")
app_median=$(sed -n 's/^app: *min [0-9.]*, median \([0-9.]*\),.*/\1/p' "$gui")
cli_median=$(sed -n 's/^lumaro-cli: *min [0-9.]*, median \([0-9.]*\),.*/\1/p' "$gui")
app_peak=$(sed -n 's/.*peak (VmHWM) after the receives: \([0-9]*\) MiB.*/\1/p' "$gui")
app_after=$(sed -n 's/^resident after the receives: \([0-9]*\) MiB/\1/p' "$gui")
app_idle=$(sed -n 's/^idle on home: \([0-9]*\) MiB RSS.*/\1/p' "$gui")

echo
echo "== Figures (MB = 1048576 bytes; medians of $rounds rounds of $size_mib MiB on 127.0.0.1) =="
echo
echo "| figure | value | goal |"
echo "|---|---|---|"
echo "| lumaro-cli to disk, flushed before the rename | ${ours} MB/s | |"
echo "| curl → nginx, body to a file | ${nginx} MB/s | ours ≥ 1.0× this: $(ratio "$ours" "$nginx")× |"
echo "| curl → nginx, body dropped (TLS only) | ${discard} MB/s | |"
echo "| dd conv=fdatasync (the disk) | ${disk} MB/s | ours ≥ 0.9× the lower of these two: $(ratio "$ours" "$lower")× |"
echo "| $small_files files of 4 KiB, durable | ${files_per_s:-?} files/s | ≥ 3000 |"
echo "| receive into the window / lumaro-cli (veth, $size_mib MiB) | ${app_median:-?} / ${cli_median:-?} MB/s = ${window_ratio:-?} | ≥ 0.95 |"
awk '
    /^== Window CPU at rest/ { on = 1; next }
    /^== / { on = 0 }
    on && /^[a-z-]+ \(\// { name = $1 }
    on && /^  (shown|hidden|minimised):/ {
        state = $1; sub(":", "", state)
        if ($2 == "app") v[name, state] = $3 " %"; else v[name, state] = "n/a"
        if (!(name in seen)) { seen[name] = 1; order[++n] = name }
    }
    END {
        for (i = 1; i <= n; i++) {
            r = order[i]
            printf "| idle CPU, %s: shown / hidden / minimised | %s / %s / %s of one core | ≤ 25 %% shown, ≈ 0 hidden |\n", \
                r, v[r, "shown"], v[r, "hidden"], (v[r, "minimised"] == "" ? "n/a" : v[r, "minimised"])
        }
    }' "$gui"
echo "| peak memory, lumaro-cli, $size_mib MiB: sender / receiver | $(mb "$big_tx") / $(mb "$big_rx") MB | |"
echo "| peak memory, lumaro-cli, $small_files small files: sender / receiver | $(mb "$small_tx") / $(mb "$small_rx") MB | |"
echo "| peak memory, lumaro-cli, $memory_mib MiB: sender / receiver | $(mb "$large_tx") / $(mb "$large_rx") MB | ≤ 64 MB each |"
echo "| the app resident: idle / peak / after $rounds receives of $size_mib MiB | ${app_idle:-?} / ${app_peak:-?} / ${app_after:-?} MB | ≤ 200 MB after |"
