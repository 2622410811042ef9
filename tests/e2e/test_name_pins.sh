#!/usr/bin/env bash
# A name the user tied to a certificate is not given away by announcing it. The sender S adds
# OFFICE (on host R) by address; an impostor on host I announces "OFFICE" with its own
# certificate. `send --to OFFICE`:
#   1. while OFFICE answers: goes to OFFICE, the impostor is passed over;
#   2. while OFFICE is away: exit 1 with the identity question, nothing reaches the impostor;
#   3. the same once OFFICE is no longer added but only known from step 1's transfer;
#   4. with --accept-changed-identity: goes to the impostor, as asked.
# Usage: test_name_pins.sh <build-dir>. Exit 77 = skipped (needs root).
set -euo pipefail

build=${1:?usage: test_name_pins.sh <build-dir>}
cli="$build/src/cli/lumaro-cli"
here=$(dirname "$0")
. "$here/netns_pair.sh"
netns_require
[ -x "$cli" ] || { echo "FAIL: $cli not built"; exit 1; }

tag=$$
ns_s="lumaro-np-$tag-s"
ns_r="lumaro-np-$tag-r"
ns_i="lumaro-np-$tag-i"
netns_scratch "$ns_s" "$ns_r" "$ns_i"

# S —(10.236.0.0/24)— R, and I on a second link of S's (10.236.1.0/24).
if ! netns_pair "$ns_s" "$ns_r" "nps$tag" "npr$tag" 10.236.0; then
    echo "SKIP: cannot create network namespaces here"
    exit 77
fi
ip netns add "$ns_i"
ip link add "npsi$tag" netns "$ns_s" type veth peer name "npi$tag" netns "$ns_i"
ip -n "$ns_i" link set lo up
ip -n "$ns_s" addr add 10.236.1.1/24 dev "npsi$tag"
ip -n "$ns_i" addr add 10.236.1.2/24 dev "npi$tag"
ip -n "$ns_s" link set "npsi$tag" up
ip -n "$ns_i" link set "npi$tag" up
ip -n "$ns_i" route add default dev "npi$tag"

# in_home NS HOME: sets `run` to the CLI in that namespace with a home of its own.
in_home() {
    local home="$work/$2"
    mkdir -p "$home/config" "$home/data"
    run=(ip netns exec "$1" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli")
}
# receiver NS HOME NAME LOG: receives once, answering yes to the offer; sets `pid`.
receiver() {
    in_home "$1" "$2"
    mkdir -p "$work/$2/save"
    timeout 150 "${run[@]}" receive --once --name "$3" --save-dir "$work/$2/save" \
        <<<y >"$work/$4.out" 2>"$work/$4.err" &
    pid=$!
    pids="$pids $pid"
    for _ in $(seq 1 300); do
        grep -q "Press Ctrl-C" "$work/$4.out" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$3 did not start"
}
send() { # LOG ARGS...: the sender's send, its exit code in `code`
    local log=$1
    shift
    in_home "$ns_s" sender
    code=0
    timeout 60 "${run[@]}" send --name SENDER --wait 3 "$@" "$work/note.txt" \
        >"$work/$log.out" 2>"$work/$log.err" </dev/null || code=$?
}
printf 'for OFFICE only\n' >"$work/note.txt"

in_home "$ns_r" office
office_fp=$(timeout 60 "${run[@]}" identity --fingerprint) || fail "identity"
in_home "$ns_i" impostor
impostor_fp=$(timeout 60 "${run[@]}" identity --fingerprint) || fail "identity"

receiver "$ns_r" office OFFICE office
pid_office=$pid
in_home "$ns_s" sender
timeout 60 "${run[@]}" devices add 10.236.0.2 --fingerprint "$office_fp" --name OFFICE \
    >"$work/add.out" 2>"$work/add.err" || fail "devices add"
receiver "$ns_i" impostor OFFICE impostor
pid_impostor=$pid

# 1. Both announce OFFICE: the one it was added with gets the file.
send answering --to OFFICE
[ "$code" -eq 0 ] || fail "send to the answering OFFICE ended with $code"
wait "$pid_office" || fail "OFFICE did not receive"
cmp -s "$work/note.txt" "$work/office/save/note.txt" || fail "OFFICE did not store the file"
grep -q "Offering .* to OFFICE at 10\.236\.0\.2" "$work/answering.out" || fail "sent elsewhere"

# 2. OFFICE is away; only the impostor announces its name.
send away --to OFFICE
[ "$code" -eq 1 ] || fail "send with OFFICE away ended with $code, not 1"
grep -q "This device's identity changed since you added it by address: OFFICE" "$work/away.err" ||
    fail "no identity question"
grep -q "fingerprint before: $office_fp" "$work/away.err" || fail "the stored fingerprint is not shown"
grep -q "fingerprint now: *$impostor_fp" "$work/away.err" || fail "the announced fingerprint is not shown"
grep -q -- "--accept-changed-identity" "$work/away.err" || fail "the way forward is not shown"

# 3. No longer added, still known from the transfer of step 1.
in_home "$ns_s" sender
timeout 60 "${run[@]}" devices remove 10.236.0.2 >"$work/remove.out" 2>"$work/remove.err" || fail "remove"
send known --to OFFICE
[ "$code" -eq 1 ] || fail "send to a known name with another certificate ended with $code, not 1"
grep -q "This device's identity changed since your last transfer: OFFICE" "$work/known.err" ||
    fail "no identity question for the known device"
! grep -q "Offer from" "$work/impostor.out" || fail "the impostor was offered something"

# 4. The user says yes.
send accepted --to OFFICE --accept-changed-identity
[ "$code" -eq 0 ] || fail "send with --accept-changed-identity ended with $code"
wait "$pid_impostor" || fail "the impostor did not receive"
cmp -s "$work/note.txt" "$work/impostor/save/note.txt" || fail "the impostor did not store the file"
echo "PASS: the added and the known name held; the impostor got the file only when asked to"
