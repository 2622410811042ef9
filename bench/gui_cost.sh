#!/usr/bin/env bash
# What the desktop window costs, measured under Xvfb (software OpenGL):
#   1. CPU of the app left alone on every route of the window with no peers (home, history,
#      settings, receive-only, local mode and the cloud screens), each in a fresh process: shown,
#      then with its window unmapped (hidden), then minimised (when twm is installed: minimising
#      takes a window manager). CPU time consumed (utime + stime from /proc/PID/stat) over an
#      interval, in % of one core, Xvfb's own share beside it. The window is focused and then
#      left alone for --settle seconds first, so what is measured is the route at rest; "woken"
#      is the first seconds after the window is shown again, while its decoration plays.
#   2. Receiving one file over a veth pair between two network namespaces: into the app (the
#      offer accepted with the keyboard, the summary closed the same way) against lumaro-cli
#      receive on the same link, alternating, several rounds. MB/s is the sender's upload figure
#      (1 MB = 1048576 bytes), the same for both.
#   3. The app's resident memory: idle, its peak (VmHWM) after the receives, and what it keeps
#      resident after them.
#
#   bench/gui_cost.sh <build-dir> [--rounds N] [--size-mib N] [--interval S] [--settle S]
#                                 [--routes home,history,...] [--idle-only] [--dir DIR] [--app PATH]
#
# --app runs another build of the app (an earlier one, to compare) against the same lumaro-cli.
# --idle-only stops after part 1. The cloud screens run as the developer switch LUMARO_DEV_ROUTES
# opens them; the recipient screen shows a transfer served by tests/support/fake_cloud.py on
# 127.0.0.1 inside the namespace.
# Needs root (namespaces), Xvfb, xdotool, python3 and openssl. Nothing leaves the two namespaces
# it makes.
set -euo pipefail

build=${1:?usage: gui_cost.sh <build-dir> [--rounds N] [--size-mib N] [--interval S] [--settle S] [--routes LIST] [--idle-only] [--dir DIR] [--app PATH]}
build=$(cd "$build" && pwd)
shift
rounds=3
size_mib=1024
interval=20
settle=15
woken=5
base_dir=${TMPDIR:-/tmp}
app_override=""
idle_only=0
all_routes="home,history,settings,receive-only,local-mode,transfer-code,recipient,room"
routes=$all_routes
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --size-mib) size_mib=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --routes) routes=$2; shift 2 ;;
    --idle-only) idle_only=1; shift ;;
    --dir) base_dir=$2; shift 2 ;;
    --app) app_override=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
app=${app_override:-$build/src/app/lumaro}
cli="$build/src/cli/lumaro-cli"
[ -x "$app" ] && [ -x "$cli" ] || { echo "lumaro and lumaro-cli must be built in $build" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)" >&2; exit 1; }
for t in Xvfb xdotool ip; do
    command -v $t >/dev/null || { echo "missing $t (apt-get install xvfb xdotool iproute2)" >&2; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/netns_pair.sh"

tag=$$
ns_r="lumaro-gui-$tag-r"
ns_s="lumaro-gui-$tag-s"
work=$(mktemp -d "$base_dir/lumaro-gui-bench.XXXXXX")
display=":$((90 + tag % 100))"
xvfb_pid="" app_pid="" rx_pid="" wm_pid="" cloud_pid=""
cleanup() {
    for p in $rx_pid $app_pid $wm_pid $cloud_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    ip netns del "$ns_r" 2>/dev/null || true
    ip netns del "$ns_s" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
netns_pair "$ns_r" "$ns_s" "lgr$tag" "lgs$tag" 10.233.0 || { echo "cannot create namespaces" >&2; exit 1; }

# Runs a command in a namespace with a home of its own (identity, preferences, history).
as() {
    local ns=$1 who=$2
    shift 2
    mkdir -p "$work/$who/config" "$work/$who/data"
    ip netns exec "$ns" env HOME="$work/$who" XDG_CONFIG_HOME="$work/$who/config" \
        XDG_DATA_HOME="$work/$who/data" XDG_RUNTIME_DIR="$work/$who" LUMARO_SECURE_STORE_FILE_ONLY=1 \
        DISPLAY="$display" "$@"
}
x() { ip netns exec "$ns_r" env DISPLAY="$display" "$@"; }

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU of a process over the interval, in % of one core.
cpu_percent() {
    local pid=$1 a b
    a=$(cpu_ticks "$pid")
    sleep "$interval"
    b=$(cpu_ticks "$pid")
    awk -v d=$((b - a)) -v t="$ticks" -v s="$interval" 'BEGIN { printf "%.1f", d / t / s * 100 }'
}
# Both at once: app and Xvfb over the same interval (or the seconds given).
cpu_pair() {
    local a1 a2 b1 b2 secs=${1:-$interval}
    a1=$(cpu_ticks "$app_pid"); a2=$(cpu_ticks "$xvfb_pid")
    sleep "$secs"
    b1=$(cpu_ticks "$app_pid"); b2=$(cpu_ticks "$xvfb_pid")
    awk -v d1=$((b1 - a1)) -v d2=$((b2 - a2)) -v t="$ticks" -v s="$secs" \
        'BEGIN { printf "app %.1f %% of one core, Xvfb %.1f %%", d1 / t / s * 100, d2 / t / s * 100 }'
}
# A key through the X server (XTEST) into the app's window, which first gets the input focus.
press() {
    x xdotool windowfocus "$wid" 2>/dev/null || true
    x xdotool key "$1"
}
mem_kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

ip netns exec "$ns_r" Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do x xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The app's identity and save folder, made before it starts (lumaro-cli shares its stores).
app_fp=$(as "$ns_r" app "$cli" identity --fingerprint)
sender_fp=$(as "$ns_s" sender "$cli" identity --fingerprint)
mkdir -p "$work/app/config/Lumaro/Lumaro" "$work/save-app" "$work/save-cli"
printf '{"win_save_path": "%s", "sound_enabled": false}\n' "$work/save-app" \
    >"$work/app/config/Lumaro/Lumaro/preferences.json"

# The app on one route, in a fresh process; sets app_pid and wid. Started directly, not through a
# function's pipe, so that $! is the app itself (ip and env exec it).
start_app() {
    local route=$1
    shift
    ip netns exec "$ns_r" env HOME="$work/app" XDG_CONFIG_HOME="$work/app/config" XDG_DATA_HOME="$work/app/data" \
        XDG_RUNTIME_DIR="$work/app" LUMARO_SECURE_STORE_FILE_ONLY=1 DISPLAY="$display" "$@" \
        "$app" --route "$route" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=""
    for _ in $(seq 1 100); do
        wid=$(x xdotool search --onlyvisible --name '^Lumaro$' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || { echo "the app's window did not appear on $route" >&2; cat "$work/app.log" >&2; exit 1; }
    # Focused, as a window someone looks at is; the pointer rests in a corner, over nothing that
    # reacts to it.
    x xdotool windowfocus "$wid" 2>/dev/null || true
    x xdotool mousemove --window "$wid" 5 5
}
stop_app() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# The recipient screen needs a transfer to show: the scripted cloud service of the tests, on
# 127.0.0.1 inside the namespace, with a certificate made here.
cloud_env=()
start_cloud() {
    local cert="$work/cloud-cert.pem" key="$work/cloud-key.pem" ready port expires
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$key" -out "$cert" \
        -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1
    mkfifo "$work/cloud.in"
    ip netns exec "$ns_r" python3 "$here/../tests/support/fake_cloud.py" "$cert" "$key" \
        <"$work/cloud.in" >"$work/cloud.out" 2>"$work/cloud.err" &
    cloud_pid=$!
    exec 7>"$work/cloud.in"
    for _ in $(seq 1 100); do ready=$(head -n 1 "$work/cloud.out" 2>/dev/null) && [ -n "$ready" ] && break; sleep 0.1; done
    port=${ready#READY }
    expires=$(date -u -d '+5 hours' +%Y-%m-%dT%H:%M:%SZ)
    printf '{"cmd": "expect", "rules": [{"path": "/api/transfer/MANGO-BENCH", "times": -1, "respond": {"status": 200, "json": {"success": true, "transfer": {"fileName": "Holiday photos.zip", "fileSize": 48234496, "fileType": "application/zip", "senderName": "Mira", "expiresAt": "%s"}}}}]}\n' \
        "$expires" >&7
    cloud_env=(LUMARO_DEV_ROUTES=1 LUMARO_CLOUD_API_URL="https://127.0.0.1:$port" LUMARO_CLOUD_CA_FILE="$cert")
}

# A window manager, only to minimise (without one there is nobody to ask).
wm=""
command -v twm >/dev/null && wm=twm
# Xvfb has no font but its built-in "fixed"; without one twm leaves at once.
printf 'RandomPlacement\nNoGrabServer\n' >"$work/twmrc"
for f in TitleFont MenuFont IconFont ResizeFont IconManagerFont; do printf '%s "fixed"\n' $f >>"$work/twmrc"; done
minimised_pair() {
    [ -n "$wm" ] || { echo "skipped (no twm: apt-get install twm)"; return; }
    ip netns exec "$ns_r" env DISPLAY="$display" twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
    wm_pid=$!
    sleep 2
    x xdotool windowminimize "$wid" 2>/dev/null || true
    sleep 3
    cpu_pair
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
}

route_of() {
    case $1 in
    home) echo /home ;;
    history) echo /dashboard ;;
    settings) echo /settings ;;
    receive-only) echo /receive-only ;;
    local-mode) echo /local-mode ;;
    transfer-code) echo /transfer-code ;;
    recipient) echo /recipient/MANGO-BENCH ;;
    room) echo /room/MANGO-ROOM ;;
    *) echo "unknown route $1 (known: $all_routes)" >&2; exit 2 ;;
    esac
}

echo "== Window CPU at rest, no peers (${settle} s to settle, ${interval} s each) =="
idle_rss=""
for name in ${routes//,/ }; do
    route=$(route_of "$name")
    extra=()
    case $name in
    transfer-code | room) extra=(LUMARO_DEV_ROUTES=1) ;;
    recipient)
        [ -n "$cloud_pid" ] || start_cloud
        extra=("${cloud_env[@]}")
        ;;
    esac
    start_app "$route" "${extra[@]}"
    sleep "$settle"
    echo "$name ($route)"
    echo "  shown:     $(cpu_pair)"
    [ "$name" = home ] && idle_rss=$(mem_kib "$app_pid" VmRSS)
    x xdotool windowunmap "$wid"
    sleep 3
    echo "  hidden:    $(cpu_pair)"
    # Shown again: what its decoration costs while it plays, before it rests again.
    x xdotool windowmap "$wid"
    echo "  woken:     $(cpu_pair "$woken") (the first ${woken} s shown again)"
    sleep "$settle"
    echo "  minimised: $(minimised_pair)"
    stop_app
done
[ "$idle_only" -eq 1 ] && exit 0

start_app /home
sleep 3

echo
echo "Preparing a ${size_mib} MiB file of random bytes…"
big="$work/big.bin"
head -c "$((size_mib * 1048576))" /dev/urandom >"$big"

# One send from the other namespace; prints the sender's MB/s. The app and lumaro-cli answer on
# the same address with identities of their own, which the sender would otherwise refuse as an
# identity changed behind that address: each send names the fingerprint it expects instead.
send_to() {
    local port=$1 fp=$2 out=$3
    as "$ns_s" sender timeout 300 "$cli" send --stats --to 10.233.0.1 --port "$port" --fingerprint "$fp" \
        --accept-changed-identity "$big" >"$out" 2>&1
}
speed_of() {
    sed -n 's/^STATS offer_ms=[0-9]* upload_ms=\([0-9]*\) bytes=\([0-9]*\) files=[0-9]*$/\1 \2/p' "$1" |
        awk '{ if ($1 > 0) printf "%.1f", $2 / 1048576 / ($1 / 1000) }'
}

into_app() {
    local out="$work/send-app.out"
    rm -rf "$work/save-app"/*
    sync
    send_to 53318 "$app_fp" "$out" &
    local sp=$!
    # The offer dialog takes Return once it is armed. Once the upload has begun (its file shows
    # up in the save folder) no more keys are sent: a late one would close the summary early.
    for _ in $(seq 1 60); do
        sleep 0.5
        [ -n "$(ls -A "$work/save-app")" ] && break
        kill -0 "$sp" 2>/dev/null || break
        press Return
    done
    if ! wait "$sp"; then
        echo "send into the app failed: $(tail -n 1 "$out")" >&2
        if command -v import >/dev/null; then
            x import -window root "$base_dir/gui_cost-failed-$$.png" 2>/dev/null &&
                echo "  the screen then: $base_dir/gui_cost-failed-$$.png" >&2
        fi
        press Escape # whatever was left open
        return 0
    fi
    # The summary appears once the app has stored the file; Return closes it, after which the app
    # writes the history record. An offer that arrived while it was still open would not be shown.
    for _ in $(seq 1 100); do [ -f "$work/save-app/big.bin" ] && break; sleep 0.1; done
    local prefs="$work/app/config/Lumaro/Lumaro/preferences.json" sum
    sum=$(md5sum <"$prefs")
    for _ in $(seq 1 8); do
        sleep 1
        press Return
        sleep 0.5
        [ "$(md5sum <"$prefs")" != "$sum" ] && break
    done
    speed_of "$out"
}
rx_fp=$(as "$ns_r" rx "$cli" identity --fingerprint)
into_cli() {
    local out="$work/send-cli.out"
    rm -rf "$work/save-cli"/*
    sync
    ip netns exec "$ns_r" env HOME="$work/rx" XDG_CONFIG_HOME="$work/rx/config" XDG_DATA_HOME="$work/rx/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" receive --no-discovery --once --port 47318 \
        --save-dir "$work/save-cli" --accept-from "$sender_fp" </dev/null >"$work/rx.out" 2>&1 &
    rx_pid=$!
    for _ in $(seq 1 100); do grep -q "Press Ctrl-C" "$work/rx.out" 2>/dev/null && break; sleep 0.05; done
    # This runs in a command substitution: the exit trap never learns of this receiver.
    if ! send_to 47318 "$rx_fp" "$out"; then
        echo "send into lumaro-cli failed:" >&2
        cat "$out" "$work/rx.out" >&2
        kill "$rx_pid" 2>/dev/null || true
        wait "$rx_pid" 2>/dev/null || true
        return 1
    fi
    wait "$rx_pid" 2>/dev/null || true
    rx_pid=""
    speed_of "$out"
}

echo
echo "== Receiving ${size_mib} MiB over a veth pair (sender's MB/s) =="
app_all="" cli_all=""
for r in $(seq 1 "$rounds"); do
    if [ $((r % 2)) -eq 1 ]; then
        a=$(into_app); c=$(into_cli)
    else
        c=$(into_cli); a=$(into_app)
    fi
    echo "round $r: app ${a:-?} MB/s, lumaro-cli ${c:-?} MB/s, ratio $(awk -v a="${a:-0}" -v c="${c:-0}" 'BEGIN { if (c > 0) printf "%.2f", a / c; else print "?" }')"
    app_all="$app_all $a"; cli_all="$cli_all $c"
done
summary() { echo "$1" | tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1; s += $1 } END { printf "min %.1f, median %.1f, max %.1f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "app:        $(summary "$app_all") MB/s"
echo "lumaro-cli: $(summary "$cli_all") MB/s"
echo "ratio of medians: $(awk -v a="$(summary "$app_all" | sed 's/.*median \([0-9.]*\).*/\1/')" \
    -v c="$(summary "$cli_all" | sed 's/.*median \([0-9.]*\).*/\1/')" 'BEGIN { printf "%.2f", a / c }')"

echo
echo "== App memory =="
echo "idle on home: $((${idle_rss:-$(mem_kib "$app_pid" VmRSS)} / 1024)) MiB RSS; peak (VmHWM) after the receives: $(($(mem_kib "$app_pid" VmHWM) / 1024)) MiB"
# What it keeps once the receives are over and it is left alone again.
sleep 5
echo "resident after the receives: $(($(mem_kib "$app_pid" VmRSS) / 1024)) MiB"
