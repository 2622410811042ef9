#!/usr/bin/env bash
# Throughput and memory of a whole transfer through lumaro-cli: a real receiver and a real sender
# on 127.0.0.1 (TLS, file written into the save folder), compared in the same run with curl -T
# into nginx (TLS, body written to a temporary file), curl -T into nginx dropping the body (TLS
# only) and dd with fdatasync (the disk's limit for a durable write). Also a many-small-files run.
#
#   bench/cli_throughput.sh <build-dir> [--size-mib N] [--small-files N] [--rounds N] [--dir DIR]
#                           [--memory-mib N]
#
# --memory-mib N adds one more transfer of ours alone, of an N MiB file (sparse: it costs no disk
# to make, while the receiver writes all of it), for both processes' peak memory on a large
# receive; the file it stores is deleted at once.
# Prints MB/s (1 MB = 1048576 bytes), both processes' peak memory (VmHWM, as reported by
# GNU time), the ratio ours/nginx, and files per second. Runs inside its own network namespace;
# installs nginx-light (with its echo module) from Debian's archive first when it is missing.
set -euo pipefail

build=${1:?usage: cli_throughput.sh <build-dir> [--size-mib N] [--small-files N] [--rounds N] [--dir DIR] [--memory-mib N]}
build=$(cd "$build" && pwd)
shift
size_mib=1024
small_files=10000
rounds=1
base_dir=${TMPDIR:-/tmp}
memory_mib=0
while [ $# -gt 0 ]; do
    case $1 in
    --size-mib) size_mib=$2; shift 2 ;;
    --small-files) small_files=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --dir) base_dir=$2; shift 2 ;;
    --memory-mib) memory_mib=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
cli="$build/src/cli/lumaro-cli"
[ -x "$cli" ] || { echo "lumaro-cli not built in $build" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed for the memory figures" >&2; exit 1; }

if [ -z "${LUMARO_BENCH_INNER:-}" ]; then
    if [ ! -e /usr/lib/nginx/modules/ngx_http_echo_module.so ] || ! command -v nginx >/dev/null; then
        [ "$(id -u)" -eq 0 ] || { echo "nginx-light is missing and installing it needs root" >&2; exit 1; }
        echo "Installing nginx-light and its echo module (benchmark only)…"
        # Keep the package from starting a server on the host's network.
        policy_added=""
        if [ ! -e /usr/sbin/policy-rc.d ]; then
            printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d
            chmod +x /usr/sbin/policy-rc.d
            policy_added=1
        fi
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q nginx-light libnginx-mod-http-echo >/dev/null
        [ -n "$policy_added" ] && rm -f /usr/sbin/policy-rc.d
    fi
    # Nothing of the benchmark may reach the host's network.
    if [ "$(id -u)" -eq 0 ]; then
        exec unshare --net env LUMARO_BENCH_INNER=1 bash -c 'ip link set lo up && exec bash "$0" "$@"' \
            "$0" "$build" --size-mib "$size_mib" --small-files "$small_files" --rounds "$rounds" --dir "$base_dir" \
            --memory-mib "$memory_mib"
    fi
    exec unshare --map-root-user --net env LUMARO_BENCH_INNER=1 bash -c 'ip link set lo up && exec bash "$0" "$@"' \
        "$0" "$build" --size-mib "$size_mib" --small-files "$small_files" --rounds "$rounds" --dir "$base_dir" \
            --memory-mib "$memory_mib"
fi

work=$(mktemp -d "$base_dir/lumaro-bench.XXXXXX")
receiver_pid=""
nginx_pid=""
cleanup() {
    [ -n "$receiver_pid" ] && kill "$receiver_pid" 2>/dev/null
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Runs lumaro-cli with a home of its own.
as() {
    local who=$1
    shift
    mkdir -p "$work/$who/config" "$work/$who/data"
    env HOME="$work/$who" XDG_CONFIG_HOME="$work/$who/config" XDG_DATA_HOME="$work/$who/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$@"
}

mb_per_s() { awk -v b="$1" -v ms="$2" 'BEGIN { if (ms <= 0) print "inf"; else printf "%.1f", b / 1048576 / (ms / 1000) }'; }
now_ms() { date +%s%3N; }

sender_fp=$(as sender "$cli" identity --fingerprint)
receiver_fp=$(as receiver "$cli" identity --fingerprint)
port=47318

# One transfer: receiver (--once) and sender, both under GNU time. Sets the figures below.
transfer() {
    local save=$1
    shift
    rm -rf "$save"
    as receiver /usr/bin/time -f "%M" -o "$work/receiver.mem" "$cli" receive --no-discovery --once \
        --port "$port" --save-dir "$save" --accept-from "$sender_fp" </dev/null >"$work/receiver.out" 2>&1 &
    receiver_pid=$!
    for _ in $(seq 1 200); do
        grep -q "Press Ctrl-C" "$work/receiver.out" 2>/dev/null && break
        sleep 0.05
    done
    local start end
    start=$(now_ms)
    as sender /usr/bin/time -f "%M" -o "$work/sender.mem" "$cli" send --stats --to 127.0.0.1 \
        --fingerprint "$receiver_fp" --port "$port" "$@" >"$work/sender.out" 2>&1 ||
        { cat "$work/sender.out" "$work/receiver.out"; exit 1; }
    end=$(now_ms)
    wait "$receiver_pid" || { cat "$work/receiver.out"; exit 1; }
    receiver_pid=""
    wall_ms=$((end - start))
    read -r offer_ms upload_ms bytes files < <(sed -n 's/^STATS offer_ms=\([0-9]*\) upload_ms=\([0-9]*\) bytes=\([0-9]*\) files=\([0-9]*\)$/\1 \2 \3 \4/p' "$work/sender.out")
    sender_kib=$(tail -n 1 "$work/sender.mem")
    receiver_kib=$(tail -n 1 "$work/receiver.mem")
}

echo "Preparing a ${size_mib} MiB file of random bytes…"
big="$work/big.bin"
head -c "$((size_mib * 1048576))" /dev/urandom >"$big"
want=$(sha256sum <"$big" | cut -d' ' -f1)

# nginx: TLS 1.3 on 127.0.0.1, the request body stored in a temporary file, then answered.
openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=bench" -days 1 -keyout "$work/key.pem" \
    -out "$work/cert.pem" >/dev/null 2>&1
mkdir -p "$work/nginx-body" "$work/nginx-logs"
nginx_port=47443
cat >"$work/nginx.conf" <<CONF
user root;
worker_processes 1;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-logs/error.log;
load_module /usr/lib/nginx/modules/ngx_http_echo_module.so;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $work/nginx-body;
    server {
        listen 127.0.0.1:$nginx_port ssl;
        ssl_certificate $work/cert.pem;
        ssl_certificate_key $work/key.pem;
        ssl_protocols TLSv1.3;
        # TLS only: the body is read and dropped.
        location /discard {
            client_max_body_size 0;
            return 200 "discarded";
        }
        location /upload {
            client_max_body_size 0;
            # Kept like ours, so both pay for writing the body back to disk.
            client_body_in_file_only on;
            echo_read_request_body;
            echo "stored";
        }
    }
}
CONF
nginx -p "$work" -c "$work/nginx.conf" 2>"$work/nginx-logs/start.log" &
nginx_pid=$!
sleep 0.5

echo
echo "== One ${size_mib} MiB file, 127.0.0.1, TLS, into the save folder =="
for round in $(seq 1 "$rounds"); do
    # Each run starts with no dirty pages left by the one before.
    sync
    transfer "$work/save" "$big"
    got=$(sha256sum <"$work/save/big.bin" | cut -d' ' -f1)
    [ "$got" = "$want" ] || { echo "stored file differs" >&2; exit 1; }
    ours=$(mb_per_s "$bytes" "$upload_ms")
    echo "lumaro-cli  round $round: upload ${ours} MB/s (${upload_ms} ms), whole command $(mb_per_s "$bytes" "$wall_ms") MB/s" \
        "(${wall_ms} ms incl. start and ${offer_ms} ms offer)"
    echo "            peak memory: sender ${sender_kib} KiB, receiver ${receiver_kib} KiB"
    rm -f "$work/save/big.bin"

    sync
    curl_out=$(curl -sk -o /dev/null -w '%{http_code} %{speed_upload} %{time_total}' -T "$big" \
        "https://127.0.0.1:$nginx_port/upload")
    read -r code speed total <<<"$curl_out"
    [ "$code" = 200 ] || { echo "nginx answered $code" >&2; cat "$work/nginx-logs/error.log" >&2; exit 1; }
    find "$work/nginx-body" -type f -delete
    theirs=$(awk -v s="$speed" 'BEGIN { printf "%.1f", s / 1048576 }')
    echo "curl→nginx  round $round: ${theirs} MB/s (${total} s)"

    sync
    curl_out=$(curl -sk -o /dev/null -w '%{http_code} %{speed_upload} %{size_upload}' -T "$big" \
        "https://127.0.0.1:$nginx_port/discard")
    read -r code speed sent <<<"$curl_out"
    [ "$code" = 200 ] && [ "$sent" = "$bytes" ] || { echo "nginx (discard) answered $code after $sent bytes" >&2; exit 1; }
    discard=$(awk -v s="$speed" 'BEGIN { printf "%.1f", s / 1048576 }')
    echo "curl→nginx discarding the body (TLS only): ${discard} MB/s"

    # The disk's own limit for a durable write of the same bytes.
    sync
    dd_secs=$(dd if="$big" of="$work/dd.bin" bs=1M conv=fdatasync 2>&1 | sed -n 's/.*copied, \([0-9.]*\) s.*/\1/p')
    rm -f "$work/dd.bin"
    disk=$(awk -v b="$bytes" -v s="$dd_secs" 'BEGIN { printf "%.1f", b / 1048576 / s }')
    echo "dd conv=fdatasync: ${disk} MB/s"
    echo "ratio ours/nginx-to-file: $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')," \
        "ours/min(discarding, dd): $(awk -v a="$ours" -v b="$discard" -v c="$disk" 'BEGIN { m = b < c ? b : c; printf "%.2f", a / m }')"
done
rm -f "$big"

echo
echo "== ${small_files} files of 4 KiB in one folder =="
mkdir -p "$work/small"
for i in $(seq 1 "$small_files"); do head -c 4096 /dev/urandom >"$work/small/f$i.bin"; done
transfer "$work/save-small" "$work/small"
stored=$(find "$work/save-small" -type f | wc -l)
[ "$stored" -eq "$small_files" ] || { echo "stored $stored of $small_files files" >&2; exit 1; }
echo "lumaro-cli: $(awk -v n="$files" -v ms="$upload_ms" 'BEGIN { printf "%.0f", n / (ms / 1000) }') files/s" \
    "(${files} files in ${upload_ms} ms; whole command ${wall_ms} ms)"
echo "            peak memory: sender ${sender_kib} KiB, receiver ${receiver_kib} KiB"
rm -rf "$work/save-small" "$work/small"

if [ "$memory_mib" -gt 0 ]; then
    echo
    echo "== Peak memory, one ${memory_mib} MiB file =="
    truncate -s "$((memory_mib * 1048576))" "$work/large.bin"
    sync
    transfer "$work/save-large" "$work/large.bin"
    stored_bytes=$(stat -c %s "$work/save-large/large.bin")
    rm -rf "$work/save-large" "$work/large.bin"
    [ "$stored_bytes" -eq "$((memory_mib * 1048576))" ] || { echo "stored $stored_bytes bytes" >&2; exit 1; }
    echo "lumaro-cli: $(mb_per_s "$bytes" "$upload_ms") MB/s; peak memory: sender ${sender_kib} KiB, receiver ${receiver_kib} KiB"
fi
