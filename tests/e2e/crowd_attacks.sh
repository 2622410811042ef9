# Sourced by the crowded-receiver test and benchmark: a real lumaro-cli receiver on 127.0.0.1,
# crowds of hostile_peer.py processes on other addresses of 127.0.0.0/8, and an honest sender
# from 127.0.0.1, an address no attacker uses. The caller sets $cli, $work and $here (the folder
# of hostile_peer.py) and runs inside a network namespace of its own.

crowd_port=53318
crowd_receiver=""
crowd_attackers=""

# Runs lumaro-cli with its own home folder under $work.
crowd_cli() { # home args...
    local home="$work/$1"
    shift
    mkdir -p "$home/config" "$home/data"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" LUMARO_SECURE_STORE_FILE_ONLY=1 \
        "$cli" "$@"
}

# How many attackers overfill the budgets of a receiver that may hold `nofile` descriptors: the
# same sizing as the server's (three quarters of what is left after 128 for connections, a quarter
# for handshakes), so that every attack makes it choose whom to drop.
crowd_sizes() { # nofile
    local usable=$(($1 - 128))
    local connections=$((usable / 4 * 3)) handshakes=$((usable / 4))
    [ "$connections" -gt 1024 ] && connections=1024
    [ "$handshakes" -gt 256 ] && handshakes=256
    crowd_connection_budget=$connections
    crowd_handshake_budget=$handshakes
    crowd_silent=$((handshakes * 2 + 44))
    crowd_slow=$((connections + 66))
}

# hostile_peer.py arguments for an attack, one line per attacking process. Ten connections per
# address, well under the per-address cap: only the shared budgets hold them back.
crowd_attack_args() { # name
    local n
    case $1 in
    silent) n=$((crowd_silent / 10)); echo "127.0.0.10-127.0.0.$((9 + n)) --silent $crowd_silent" ;;
    slowloris) n=$((crowd_slow / 10)); echo "127.0.1.10-127.0.1.$((9 + n)) --slow $crowd_slow" ;;
    offers)
        for h in 10 11 12 13 14 15; do echo "127.0.2.$h --big-offers 2 --offer-mib 4 --offer-every 3"; done ;;
    flood) echo "127.0.3.10 --flood --procs 2" ;;
    esac
}

# Starts the receiver; it accepts only the fingerprint given and declines everyone else at once.
# It may hold `nofile` descriptors, but starts with a lower soft limit: raising that is its job.
crowd_start_receiver() { # nofile trusted-fingerprint
    local home="$work/receiver"
    mkdir -p "$home/config" "$home/data"
    (
        ulimit -Sn 256 && ulimit -Hn "$1" || exit 1
        exec env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
            LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" receive --no-discovery --name CROWDED \
            --port "$crowd_port" --save-dir "$work/save" --accept-from "$2"
    ) </dev/null >"$work/receiver.out" 2>"$work/receiver.err" &
    crowd_receiver=$!
    for _ in $(seq 1 300); do
        grep -q "Press Ctrl-C" "$work/receiver.out" 2>/dev/null && return 0
        kill -0 "$crowd_receiver" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

crowd_attack_start() { # name seconds
    local i=0 line
    crowd_attackers=""
    while read -r line; do
        i=$((i + 1))
        # shellcheck disable=SC2086
        timeout $(($2 + 30)) python3 "$here/hostile_peer.py" 127.0.0.1 "$crowd_port" $line --seconds "$2" \
            >"$work/$1.$i.out" 2>"$work/$1.$i.err" &
        crowd_attackers="$crowd_attackers $!"
    done < <(crowd_attack_args "$1")
}

# Waits until the crowd fills the budget it aims at (at most 60 s), or 5 s for the attacks that
# hold no connections; then crowd_held is what the receiver holds.
crowd_wait_crowd() { # name
    local want=0 i
    case $1 in
    silent) want=$crowd_handshake_budget ;;
    slowloris) want=$crowd_connection_budget ;;
    *) sleep 5 ;;
    esac
    for i in $(seq 1 300); do
        crowd_held=$(crowd_connections)
        [ "$crowd_held" -ge "$want" ] && break
        sleep 0.2
    done
}

crowd_attack_stop() {
    local p
    for p in $crowd_attackers; do kill -TERM "$p" 2>/dev/null || true; done
    for p in $crowd_attackers; do wait "$p" 2>/dev/null || true; done
    crowd_attackers=""
}

# The attackers' counts, one JSON line per process.
crowd_attack_stats() { # name
    cat "$work/$1".*.out 2>/dev/null | grep '^{' || true
}

# CPU time of the receiver so far, in clock ticks.
crowd_cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$crowd_receiver/stat"
}

# The receiver's soft limit of open descriptors.
crowd_nofile() {
    awk '/^Max open files/ { print $4 }' "/proc/$crowd_receiver/limits"
}

crowd_rss_kib() { # VmRSS or VmHWM
    awk -v f="$1:" '$1 == f { print $2 }' "/proc/$crowd_receiver/status"
}

# Sends a fresh name of the honest file; sets crowd_status and crowd_took_ms.
crowd_send() { # name receiver-fingerprint
    mkdir -p "$work/src"
    ln -f "$work/honest.bin" "$work/src/honest-$1.bin"
    local started
    started=$(date +%s%N)
    crowd_status=0
    timeout 120 env HOME="$work/sender" XDG_CONFIG_HOME="$work/sender/config" XDG_DATA_HOME="$work/sender/data" \
        LUMARO_SECURE_STORE_FILE_ONLY=1 "$cli" send --to 127.0.0.1 --port "$crowd_port" --fingerprint "$2" \
        "$work/src/honest-$1.bin" >"$work/send-$1.out" 2>"$work/send-$1.err" || crowd_status=$?
    crowd_took_ms=$((($(date +%s%N) - started) / 1000000))
}

# Connections the receiver still holds on its port (established, or closed by the peer only).
crowd_connections() {
    ss -Htn state established state close-wait "( sport = :$crowd_port )" | wc -l
}

# Waits until the receiver holds no connection; then its CPU use over 3 s, in percent of a core.
crowd_wait_idle() {
    local i
    for i in $(seq 1 100); do
        [ "$(crowd_connections)" -eq 0 ] && break
        sleep 0.2
    done
    local before
    before=$(crowd_cpu_ticks)
    sleep 3
    crowd_idle_cpu=$((($(crowd_cpu_ticks) - before) * 100 / $(getconf CLK_TCK) / 3))
}

crowd_cleanup() {
    crowd_attack_stop
    if [ -n "$crowd_receiver" ]; then
        kill -TERM "$crowd_receiver" 2>/dev/null || true
        wait "$crowd_receiver" 2>/dev/null || true
        crowd_receiver=""
    fi
}
