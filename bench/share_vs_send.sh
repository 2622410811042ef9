#!/usr/bin/env bash
# A 1 GiB file fetched from a link share against the same file sent between two lumaro-cli:
#   browser side: `lumaro-cli share FILE` → curl downloading /share/<token>/file/0 into a file
#                 (Chromium's own download path adds its disk write the same way);
#   Lumaro side:  `lumaro-cli send` → `lumaro-cli receive --once` into its save folder.
# Both on 127.0.0.1 over TLS, both writing the bytes to the same folder. Prints MB/s
# (1 MB = 1048576 bytes) of each and the server's peak memory while sharing.
#
#   bench/share_vs_send.sh <build-dir> [--size-mib N] [--dir DIR]
set -euo pipefail
build=${1:?usage: share_vs_send.sh <build-dir> [--size-mib N] [--dir DIR]}
build=$(cd "$build" && pwd)
shift
size_mib=1024
base_dir=${TMPDIR:-/tmp}
while [ $# -gt 0 ]; do
    case $1 in
    --size-mib) size_mib=$2; shift 2 ;;
    --dir) base_dir=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
cli="$build/src/cli/lumaro-cli"
[ -x "$cli" ] || { echo "lumaro-cli not built in $build" >&2; exit 1; }
if [ -z "${LUMARO_BENCH_INNER:-}" ]; then
    exec env LUMARO_BENCH_INNER=1 unshare --net bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$build" \
        --size-mib "$size_mib" --dir "$base_dir"
fi

work=$(mktemp -d "$base_dir/lumaro-share-bench.XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
as() {
    local who=$1
    shift
    HOME="$work/$who" XDG_CONFIG_HOME="$work/$who/.config" XDG_DATA_HOME="$work/$who/.local/share" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$@"
}
mkdir -p "$work/sharer" "$work/sender" "$work/receiver" "$work/out"
# Real data in the page cache, so neither side reads a sparse file faster than the other.
head -c $((size_mib * 1048576)) /dev/urandom >"$work/big.bin"
bytes=$((size_mib * 1048576))

# Link share → curl.
port=$((30000 + RANDOM % 20000))
# Started through env, not a function, so that $! is lumaro-cli itself.
env HOME="$work/sharer" XDG_CONFIG_HOME="$work/sharer/.config" XDG_DATA_HOME="$work/sharer/.local/share" \
    LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" share --json --port "$port" "$work/big.bin" >"$work/share.out" 2>&1 &
spid=$!
pids+=("$spid")
for _ in $(seq 100); do grep -q '"event":"sharing"' "$work/share.out" 2>/dev/null && break; sleep 0.1; done
link=$(sed -n 's/.*"link":"\([^"]*\)".*/\1/p' "$work/share.out" | head -n 1)
secs=$(curl -sk -o "$work/out/fetched.bin" -w "%{time_total}" "$link/file/0")
share_kib=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$spid/status")
kill -INT "$spid"
wait "$spid" || true
cmp -s "$work/big.bin" "$work/out/fetched.bin" || { echo "download differs" >&2; exit 1; }
share_mbs=$(echo "scale=1; $bytes / 1048576 / $secs" | bc)
rm -f "$work/out/fetched.bin"

# lumaro-cli send → lumaro-cli receive.
sender_fp=$(as sender "$cli" identity --fingerprint)
receiver_fp=$(as receiver "$cli" identity --fingerprint)
port=$((30000 + RANDOM % 20000))
as receiver "$cli" receive --no-discovery --once --port "$port" --save-dir "$work/out" \
    --accept-from "$sender_fp" </dev/null >"$work/receiver.out" 2>&1 &
rpid=$!
for _ in $(seq 100); do grep -q "Press Ctrl-C" "$work/receiver.out" 2>/dev/null && break; sleep 0.1; done
start=$(date +%s.%N)
as sender "$cli" send --to 127.0.0.1 --fingerprint "$receiver_fp" --port "$port" "$work/big.bin" \
    >"$work/sender.out" 2>&1 || { cat "$work/sender.out" "$work/receiver.out"; exit 1; }
wait "$rpid"
end=$(date +%s.%N)
cmp -s "$work/big.bin" "$work/out/big.bin" || { echo "sent file differs" >&2; exit 1; }
send_mbs=$(echo "scale=1; $bytes / 1048576 / ($end - $start)" | bc)

echo "size: ${size_mib} MiB"
echo "link share -> curl:  ${share_mbs} MB/s  (sharer peak memory $((share_kib / 1024)) MiB)"
echo "lumaro-cli send:     ${send_mbs} MB/s  (offer, answer and upload; receiver writes the file)"
