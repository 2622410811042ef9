# Sourced by the end-to-end scripts: two network namespaces joined by a veth pair.

# Exits with 77 (the skip code) when this process cannot make namespaces at all.
netns_require() {
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root"; exit 77; }
    command -v ip >/dev/null || { echo "SKIP: no ip command"; exit 77; }
}

#   netns_pair NS_A NS_B IF_A IF_B PREFIX   (PREFIX like 10.231.0: A gets .1, B gets .2)
# Returns 77 when the namespaces cannot be made here.
netns_pair() {
    local ns_a=$1 ns_b=$2 if_a=$3 if_b=$4 prefix=$5
    ip netns add "$ns_a" 2>/dev/null || return 77
    ip netns add "$ns_b"
    ip link add "$if_a" netns "$ns_a" type veth peer name "$if_b" netns "$ns_b"
    ip -n "$ns_a" link set lo up
    ip -n "$ns_b" link set lo up
    ip -n "$ns_a" addr add "$prefix.1/24" dev "$if_a"
    ip -n "$ns_b" addr add "$prefix.2/24" dev "$if_b"
    ip -n "$ns_a" link set "$if_a" up
    ip -n "$ns_b" link set "$if_b" up
    # 255.255.255.255 needs a route to leave through the link.
    ip -n "$ns_a" route add default dev "$if_a"
    ip -n "$ns_b" route add default dev "$if_b"
}

#   netns_scratch NS...   A scratch folder in $work for the test's logs; programs whose ids the test
# adds to $pids are ended on exit, the namespaces deleted and the folder removed. `fail` prints
# the logs (*.out, *.err, *.json) and exits 1.
netns_scratch() {
    work=$(mktemp -d)
    pids=""
    netns_scratch_namespaces="$*"
    trap netns_scratch_cleanup EXIT
}
netns_scratch_cleanup() {
    for p in $pids; do
        kill -TERM "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    for ns in $netns_scratch_namespaces; do ip netns del "$ns" 2>/dev/null || true; done
    rm -rf "$work"
}
fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err "$work"/*.json; do
        [ -s "$f" ] && { echo "--- $f"; tail -n 40 "$f" | cut -c1-600; }
    done
    exit 1
}
