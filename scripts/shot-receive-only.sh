#!/usr/bin/env bash
# Screenshots of the receive-only route driven by real senders (root; needs /work/shared/tools/shot
# or SHOT=path): the app on /receive-only in the shot's private namespace, and a sender host in a
# namespace of its own behind a veth throttled to 24 Mbit/s, running `lumaro-cli receive --mobile`
# (so that its address holds its certificate) and `lumaro-cli send`.
#   banner: an unknown sender offers five files          → OUT/banner-6s.png
#   auto:   a known device with auto-accept on sends 29 MB → OUT/auto-8s.png (progress),
#           OUT/auto-22s.png (receipt)
# Usage: scripts/shot-receive-only.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "${1:?usage: shot-receive-only.sh BUILD_DIR OUT_DIR}")
out=$(realpath -m "${2:?usage: shot-receive-only.sh BUILD_DIR OUT_DIR}")
shot=${SHOT:-/work/shared/tools/shot}
cli="$build/src/cli/lumaro-cli"
mkdir -p "$out"
work=$(mktemp -d)
# KEEP=1 leaves the homes and logs behind for a look.
[ -n "${KEEP:-}" ] && echo "work folder: $work" || trap 'rm -rf "$work"' EXIT

identity() { # HOME-NAME → fingerprint
    mkdir -p "$work/$1/config" "$work/$1/data"
    unshare --net env HOME="$work/$1" XDG_CONFIG_HOME="$work/$1/config" XDG_DATA_HOME="$work/$1/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" identity --fingerprint
}

mkdir -p "$work/files"
head -c 300000 /dev/urandom >"$work/files/holiday.jpg"
head -c 30000000 /dev/urandom >"$work/files/clip.mp4"
head -c 120000 /dev/urandom >"$work/files/notes.pdf"
head -c 4000000 /dev/urandom >"$work/files/song.mp3"
head -c 800000 /dev/urandom >"$work/files/archive.zip"

for mode in banner auto; do
    identity "app-$mode" >"$work/app-$mode.fp"
    identity "snd-$mode" >"$work/snd-$mode.fp"
    python3 - "$work" "$mode" <<'PY'
import json, os, sys
work, mode = sys.argv[1], sys.argv[2]
prefs = {"lumaro_device_name": "STUDIO-DESK", "lumaro_device_color": 1}
if mode == "auto":
    sender = open(f"{work}/snd-{mode}.fp").read().strip()
    prefs.update({"autoAcceptKnown": True, "lumaro_known_devices": ["Maya MacBook\u0000" + sender]})
folder = f"{work}/app-{mode}/config/Lumaro/Lumaro"
os.makedirs(folder, exist_ok=True)
json.dump(prefs, open(folder + "/preferences.json", "w"))
PY
done

# Runs inside the shot's namespace; the sender's processes are exec'd so that TERM reaches them.
cat >"$work/scene.sh" <<'EOF'
#!/usr/bin/env bash
set -u
mode=$1 work=$2 build=$3
ns=lumaro-shot-$mode-$$
pids=""
cleanup() {
    for p in $pids; do kill -TERM "$p" 2>/dev/null; done
    for p in $pids; do wait "$p" 2>/dev/null; done
    ip netns del "$ns" 2>/dev/null
}
trap 'cleanup; exit 0' TERM INT
trap cleanup EXIT
ip netns add "$ns"
ip link add shr0 type veth peer name shr1 netns "$ns"
ip addr add 10.231.9.1/24 dev shr0 && ip link set shr0 up
ip -n "$ns" addr add 10.231.9.2/24 dev shr1 && ip -n "$ns" link set shr1 up && ip -n "$ns" link set lo up
ip -n "$ns" route add default dev shr1
ip netns exec "$ns" tc qdisc add dev shr1 root tbf rate 24mbit burst 64kb latency 800ms
h="$work/snd-$mode"
as_sender() {
    exec ip netns exec "$ns" env HOME="$h" XDG_CONFIG_HOME="$h/config" XDG_DATA_HOME="$h/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$build/src/cli/lumaro-cli" "$@"
}
a="$work/app-$mode"
HOME="$a" XDG_CONFIG_HOME="$a/config" XDG_DATA_HOME="$a/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
    "$build/src/app/lumaro" --route /receive-only >"$work/app-$mode.log" 2>&1 &
pids="$pids $!"
(as_sender receive --mobile --name "Maya MacBook" </dev/null >"$work/server-$mode.log" 2>&1) &
pids="$pids $!"
# Offer once the app serves (it starts on its first frame, later on a busy machine).
for _ in $(seq 1 100); do
    ip netns exec "$ns" bash -c 'exec 3<>/dev/tcp/10.231.9.1/53318' 2>/dev/null && break
    sleep 0.2
done
sleep 1
f="$work/files"
if [ "$mode" = banner ]; then
    (as_sender send --to 10.231.9.1 --fingerprint "$(cat "$work/app-$mode.fp")" --name "Jordan Pixel" \
        "$f/holiday.jpg" "$f/clip.mp4" "$f/notes.pdf" "$f/song.mp3" "$f/archive.zip" >"$work/send-$mode.log" 2>&1) &
else
    (as_sender send --to 10.231.9.1 --fingerprint "$(cat "$work/app-$mode.fp")" --name "Maya MacBook" \
        "$f/clip.mp4" "$f/holiday.jpg" "$f/notes.pdf" >"$work/send-$mode.log" 2>&1) &
fi
pids="$pids $!"
wait
EOF

"$shot" "$out/banner" 6 bash "$work/scene.sh" banner "$work" "$build"
"$shot" "$out/auto" 8,22 bash "$work/scene.sh" auto "$work" "$build"
if cmp -s "$work/files/clip.mp4" "$work/app-auto/Downloads/Lumaro/clip.mp4"; then
    echo "auto: clip.mp4 filed byte for byte"
else
    echo "auto: clip.mp4 missing or different"
    exit 1
fi
