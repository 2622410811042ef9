#!/usr/bin/env bash
# Sends from the home tab of a real window under Xvfb to lumaro-cli in a second network
# namespace, clicking like a person (xdotool), and saves a screenshot of each step.
#   scripts/window_send_demo.sh BUILD_DIR OUT_DIR [file|folder]
# Root only (namespaces). Both namespaces are private: nothing leaves the machine.
set -euo pipefail
build=$(realpath "${1:?build dir}")
out=$(realpath -m "${2:?output dir}")
what=${3:-file}
app="$build/src/app/lumaro"
cli="$build/src/cli/lumaro-cli"
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tests/e2e/netns_pair.sh"
netns_require

tag=$$
ns_a="lumaro-demo-$tag-a"
ns_b="lumaro-demo-$tag-b"
work=$(mktemp -d)
mkdir -p "$out"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    sleep 0.5
    ip netns pids "$ns_a" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
    ip netns pids "$ns_b" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
    ip netns del "$ns_a" 2>/dev/null || true
    ip netns del "$ns_b" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
netns_pair "$ns_a" "$ns_b" "lda$tag" "ldb$tag" 10.241.0 || { echo "SKIP: no namespaces"; exit 77; }

export LUMARO_SECURE_STORE_FILE_ONLY=1
home_a="$work/a" home_b="$work/b"
mkdir -p "$home_a" "$home_b/save"
fp=$(HOME=$home_a XDG_CONFIG_HOME=$home_a/.config XDG_DATA_HOME=$home_a/.local/share "$cli" identity --fingerprint)

# What is sent: a 20 MB file, or a folder of three files in two levels.
src="$work/src"
mkdir -p "$src/Holiday/raw"
if [ "$what" = folder ]; then
    head -c 3000000 /dev/urandom >"$src/Holiday/beach.jpg"
    head -c 5000000 /dev/urandom >"$src/Holiday/raw/beach.cr2"
    head -c 700000 /dev/urandom >"$src/Holiday/notes.pdf"
    target="$src/Holiday"
else
    head -c 20000000 /dev/urandom >"$src/presentation.mp4"
    target="$src/presentation.mp4"
fi

# The receiver asks on its standard input; the answer is written once the waiting dialog is seen.
mkfifo "$work/answer"
ip netns exec "$ns_b" env HOME="$home_b" XDG_CONFIG_HOME="$home_b/.config" XDG_DATA_HOME="$home_b/.local/share" \
    "$cli" receive --name OFFICE-PC --save-dir "$home_b/save" --once <"$work/answer" >"$work/receiver.log" 2>&1 &
pids+=($!)
exec 7>"$work/answer"
# A link of 40 Mbit/s, so that progress can be seen.
ip netns exec "$ns_a" tc qdisc add dev "lda$tag" root tbf rate 40mbit burst 64kb latency 400ms 2>/dev/null ||
    echo "note: no rate limit on the link (tc tbf unavailable)"

display=:$((90 + tag % 100))
shot() { ip netns exec "$ns_a" env DISPLAY=$display import -window root "$out/$1.png"; echo "$out/$1.png"; }
click() { ip netns exec "$ns_a" env DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }
ip netns exec "$ns_a" Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
# The window opens at its start-up size (1100 x 720), centred: the places clicked below are those
# of the home tab at that size.
ip netns exec "$ns_a" env DISPLAY=$display HOME="$home_a" XDG_CONFIG_HOME="$home_a/.config" \
    XDG_DATA_HOME="$home_a/.local/share" "$app" "$target" >"$work/app.log" 2>&1 &
pids+=($!)
for _ in $(seq 40); do grep -q "OFFICE-PC" "$work/receiver.log" 2>/dev/null && break; sleep 0.25; done
sleep 6
shot 1-home
# The selection card of a folder is one line shorter than that of a file.
if [ "$what" = folder ]; then device_y=638 send_y=450; else device_y=673 send_y=485; fi
click 350 $device_y # the device
sleep 1
click 640 $send_y # "Send to OFFICE-PC"
sleep 1.5
shot 2-waiting
echo y >&7
sleep 1.5
shot 3-uploading
for _ in $(seq 120); do grep -qi "saved\|received" "$work/receiver.log" && break; sleep 0.5; done
sleep 1.5
shot 4-summary
ip netns exec "$ns_a" env DISPLAY=$display xdotool key Return # "Done" has the focus
sleep 0.6
shot 5-snack
click 632 705 # History
sleep 1.5
shot 6-history
echo "--- receiver"
cat "$work/receiver.log"
echo "--- compare"
if [ -d "$target" ]; then
    (cd "$target" && find . -type f -exec sha256sum {} + | awk '{print $1}' | sort) >"$work/a.sum"
else
    sha256sum "$target" | awk '{print $1}' >"$work/a.sum"
fi
(cd "$home_b/save" && find . -type f -exec sha256sum {} + | awk '{print $1}' | sort) >"$work/b.sum"
if cmp -s "$work/a.sum" "$work/b.sum"; then echo "IDENTICAL: every file arrived byte for byte"; else
    echo "DIFFERENT"; diff "$work/a.sum" "$work/b.sum"; exit 1; fi
