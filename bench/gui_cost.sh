#!/usr/bin/env bash
# What the desktop window costs, measured under Xvfb (software OpenGL):
#   1. CPU of the app idle on the home tab with no peers, then with its window hidden, as CPU
#      time consumed (utime + stime from /proc/PID/stat) over an interval, in % of one core;
#      Xvfb's own share is printed beside it.
#   2. Receiving one file over a veth pair between two network namespaces: into the app (the
#      offer accepted with the keyboard, the summary closed the same way) against lumaro-cli
#      receive on the same link, alternating, several rounds. MB/s is the sender's upload figure
#      (1 MB = 1048576 bytes), the same for both.
#   3. The app's resident memory: idle, and its peak (VmHWM) after the receives.
#
#   bench/gui_cost.sh <build-dir> [--rounds N] [--size-mib N] [--interval S] [--dir DIR] [--app PATH]
#
# --app runs another build of the app (an earlier one, to compare) against the same lumaro-cli.
# Needs root (namespaces), Xvfb and xdotool. Nothing leaves the two namespaces it makes.
set -euo pipefail

build=${1:?usage: gui_cost.sh <build-dir> [--rounds N] [--size-mib N] [--interval S] [--dir DIR]}
build=$(cd "$build" && pwd)
shift
rounds=3
size_mib=1024
interval=20
base_dir=${TMPDIR:-/tmp}
app_override=""
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --size-mib) size_mib=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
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
xvfb_pid="" app_pid="" rx_pid=""
cleanup() {
    for p in $rx_pid $app_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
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
# Both at once: app and Xvfb over the same interval.
cpu_pair() {
    local a1 a2 b1 b2
    a1=$(cpu_ticks "$app_pid"); a2=$(cpu_ticks "$xvfb_pid")
    sleep "$interval"
    b1=$(cpu_ticks "$app_pid"); b2=$(cpu_ticks "$xvfb_pid")
    awk -v d1=$((b1 - a1)) -v d2=$((b2 - a2)) -v t="$ticks" -v s="$interval" \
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

# Started directly, not through a function, so that $! is the app itself (ip and env exec it).
ip netns exec "$ns_r" env HOME="$work/app" XDG_CONFIG_HOME="$work/app/config" XDG_DATA_HOME="$work/app/data" \
    XDG_RUNTIME_DIR="$work/app" LUMARO_SECURE_STORE_FILE_ONLY=1 DISPLAY="$display" \
    "$app" --route /home >"$work/app.log" 2>&1 &
app_pid=$!
wid=""
for _ in $(seq 1 100); do
    wid=$(x xdotool search --onlyvisible --name '^Lumaro$' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || { echo "the app's window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
# The pointer rests in a corner of the window, over nothing that reacts to it.
x xdotool mousemove --window "$wid" 5 5
sleep 8

echo "== Window CPU, idle, no peers (${interval} s each) =="
echo "home tab, shown:  $(cpu_pair)"
idle_rss=$(mem_kib "$app_pid" VmRSS)
x xdotool windowunmap "$wid"
sleep 3
echo "home tab, hidden: $(cpu_pair)"
x xdotool windowmap "$wid"
sleep 3
x xdotool mousemove --window "$wid" 5 5

echo
echo "Preparing a ${size_mib} MiB file of random bytes…"
big="$work/big.bin"
head -c "$((size_mib * 1048576))" /dev/urandom >"$big"

# One send from the other namespace; prints the sender's MB/s.
send_to() {
    local port=$1 fp=$2 out=$3
    as "$ns_s" sender timeout 300 "$cli" send --stats --to 10.233.0.1 --port "$port" --fingerprint "$fp" "$big" \
        >"$out" 2>&1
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
    send_to 47318 "$rx_fp" "$out" || { echo "send into lumaro-cli failed:" >&2; cat "$out" "$work/rx.out" >&2; return 1; }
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
echo "idle on home: $((idle_rss / 1024)) MiB RSS; peak (VmHWM) after the receives: $(($(mem_kib "$app_pid" VmHWM) / 1024)) MiB"
