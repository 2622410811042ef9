#!/usr/bin/env bash
# The Debian package made from this build: lintian finds no error and no warning that the package
# does not explain; the programs' debug information is in its -dbgsym package; it names every QML module the views load; it holds everything `cmake --install`
# lays out; apt installs it offline; the installed lumaro-cli, run by an ordinary user, makes an
# identity and moves a file between two homes over loopback; purging it leaves none of its files.
# Usage: test_deb.sh <build-dir>. Exit 77 = skipped (installing a package needs root).
set -euo pipefail
build=$(cd "${1:?usage: test_deb.sh <build-dir>}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }

installed_state() { dpkg-query -W -f='${db:Status-Status}' lumaro 2>/dev/null || echo not-installed; }
if [ "$(installed_state)" != not-installed ]; then
    echo "FAIL: a lumaro package is on this machine already ($(installed_state)); this test would replace and purge it"
    exit 1
fi

work=$(mktemp -d)
chmod 755 "$work" # the ordinary user reads the package's test file and writes below
pid_r=""
cleanup() {
    if [ -n "$pid_r" ]; then
        kill -TERM "$pid_r" 2>/dev/null || true
        wait "$pid_r" 2>/dev/null || true
    fi
    if [ "$(installed_state)" != not-installed ]; then
        apt-get purge -y -qq -o DPkg::Lock::Timeout=120 lumaro >/dev/null 2>&1 || dpkg --purge lumaro >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# fail MESSAGE [LOG...]: the logs of the step that failed follow the message.
fail() {
    echo "FAIL: $1"
    shift
    for f in "$@"; do
        if [ -s "$f" ]; then echo "--- $(basename "$f")"; tail -n 40 "$f"; fi
    done
    exit 1
}

# --- The package, from the existing build.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$work/pkg/lumaro_${version}_$(dpkg --print-architecture).deb"
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || fail "cpack" "$work/cpack.log"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/pkg")"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian" "$work/lintian.log"

dpkg-deb -f "$deb" Depends >"$work/depends"
grep -q 'libqt6core6 (>= ' "$work/depends" || fail "no library dependencies from dpkg-shlibdeps: $(cat "$work/depends")"
# Desktop, icon and manual page caches are the triggers' business.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vE '^\./$|^\./(control|md5sums)$' || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$work/contents"

# Everything `cmake --install` lays out is in the package, the manual pages compressed, beside
# what Debian asks of every package.
cmake --install "$build" --prefix "$work/tree" >"$work/install.log" 2>&1 || fail "cmake --install" "$work/install.log"
while IFS= read -r f; do
    rel="usr/${f#"$work/tree/"}"
    case "$rel" in usr/share/man/*) rel="$rel.gz" ;; esac
    grep -qxF "$rel" "$work/contents" || fail "the package lacks $rel"
done < <(find "$work/tree" -type f)
for f in usr/share/doc/lumaro/copyright usr/share/doc/lumaro/changelog.gz usr/share/lintian/overrides/lumaro; do
    grep -qxF "$f" "$work/contents" || fail "the package lacks $f"
done

# Every QML module the views import, and the modules those import through their qmldir or
# their own QML files, comes from a package that the package depends on.
qml_dir=$(qtpaths6 --query QT_INSTALL_QML)
todo=$(grep -rhoE '^\s*import [A-Za-z][A-Za-z0-9_.]*' "$source_dir/src/app/qml" | awk '{ print $2 }' | sort -u)
seen=" "
while [ -n "$todo" ]; do
    next=""
    for module in $todo; do
        case "$seen" in *" $module "*) continue ;; esac
        seen="$seen$module "
        dir="$qml_dir/${module//.//}"
        [ -f "$dir/qmldir" ] || continue # ours (built in) or the engine's own (QtQml)
        owner=$(dpkg -S "$dir/qmldir" | cut -d: -f1)
        grep -qE "(^|, )$owner(,| |$)" "$work/depends" || fail "QML module $module is in $owner, which the package does not depend on"
        next="$next $(sed -nE 's/^(default )?(import|depends) ([A-Za-z0-9_.]+).*/\3/p' "$dir/qmldir")"
        next="$next $(find "$dir" -maxdepth 2 -name '*.qml' -exec grep -hoE '^import [A-Za-z][A-Za-z0-9_.]*' {} + | awk '{ print $2 }')"
    done
    todo=$next
done

# --- Installed by apt, offline: everything it depends on is on the machine already.
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install" "$work/apt.log"
[ "$(installed_state)" = installed ] || fail "lumaro is $(installed_state) after apt-get install"
dpkg -L lumaro >"$work/listed"
grep -q "^application/pdf=.*app.lumaro.Lumaro.Send.desktop" /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database does not offer \"Send with Lumaro\" for files (trigger not run?)"

# The programs ship stripped; their debug information is in the -dbgsym package, found by build id.
ddeb="$work/pkg/lumaro-dbgsym_${version}_$(dpkg --print-architecture).ddeb"
[ -f "$ddeb" ] || fail "no $(basename "$ddeb"): $(ls "$work/pkg")"
dpkg-deb -x "$ddeb" "$work/dbgsym"
[ "$(dpkg-deb -f "$ddeb" Depends)" = "lumaro (= $version)" ] || fail "lumaro-dbgsym depends on '$(dpkg-deb -f "$ddeb" Depends)'"
for prog in /usr/bin/lumaro /usr/bin/lumaro-cli; do
    ! readelf -S "$prog" | grep -q '\.debug_info' || fail "$prog ships debug information"
    id=$(readelf -n "$prog" | sed -n 's/.*Build ID: //p')
    [ -n "$id" ] || fail "$prog has no build id"
    debug_file="$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    [ -f "$debug_file" ] || fail "lumaro-dbgsym has no debug file for $prog ($id)"
    readelf -S "$debug_file" | grep -q '\.debug_info' || fail "the debug file of $prog holds no .debug_info"
    [ "$(readelf --string-dump=.gnu_debuglink "$prog" | sed -n 's/^ *\[ *0\] *//p')" = "${id:2}.debug" ] ||
        fail "$prog does not link its debug file"
    dpkg-deb -f "$ddeb" Build-Ids | grep -qw "$id" || fail "lumaro-dbgsym does not declare build id $id"
done

[ "$(/usr/bin/lumaro-cli --version)" = "lumaro-cli $version" ] || fail "installed lumaro-cli --version: $(/usr/bin/lumaro-cli --version 2>&1)"

# Sets cli to the installed lumaro-cli run as nobody with a home of its own, for at most two
# minutes. Started directly, so that $! of a background run is timeout, which passes TERM on.
cli_as_user() {
    local home="$work/$1"
    mkdir -p "$home"
    chown nobody:nogroup "$home"
    cli=(setpriv --reuid=nobody --regid=nogroup --clear-groups
         env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
         XDG_CACHE_HOME="$home/.cache" LUMARO_SECURE_STORE_FILE_ONLY=1
         timeout 120 /usr/bin/lumaro-cli)
}
cli_as_user sender
sender_fp=$("${cli[@]}" identity --fingerprint) || fail "identity --fingerprint as nobody"
cli_as_user receiver
receiver_fp=$("${cli[@]}" identity --fingerprint) || fail "identity --fingerprint as nobody"
for fp in "$sender_fp" "$receiver_fp"; do
    [[ "$fp" =~ ^([0-9A-F]{2}:){31}[0-9A-F]{2}$ ]] || fail "bad fingerprint '$fp'"
done
[ "$sender_fp" != "$receiver_fp" ] || fail "two homes share one identity"
[ "$(stat -c %U "$work/sender/.local/share/Lumaro/Lumaro/secure-store.json")" = nobody ] ||
    fail "the identity was not stored in the user's own home"

head -c 1500000 /dev/urandom >"$work/report one.bin"
mkdir -p "$work/save" && chown nobody:nogroup "$work/save"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cli_as_user receiver
"${cli[@]}" receive --no-discovery --once --port "$port" --save-dir "$work/save" --accept-from "$sender_fp" \
    </dev/null >"$work/receiver.log" 2>&1 &
pid_r=$!
for _ in $(seq 1 300); do
    grep -q "Press Ctrl-C" "$work/receiver.log" && break
    kill -0 "$pid_r" 2>/dev/null || fail "receiver exited early" "$work/receiver.log"
    sleep 0.1
done
grep -q "Press Ctrl-C" "$work/receiver.log" || fail "receiver did not start" "$work/receiver.log"
cli_as_user sender
"${cli[@]}" send --to 127.0.0.1 --port "$port" --fingerprint "$receiver_fp" "$work/report one.bin" \
    >"$work/sender.log" 2>&1 || fail "send exited with $?" "$work/sender.log" "$work/receiver.log"
status=0
wait "$pid_r" || status=$?
pid_r=""
[ "$status" -eq 0 ] || fail "receive exited with $status" "$work/receiver.log" "$work/sender.log"
cmp -s "$work/report one.bin" "$work/save/report one.bin" || fail "the received file differs from the sent one"

# --- Purged: none of the files it listed is left.
apt-get purge -y -qq -o DPkg::Lock::Timeout=120 lumaro >"$work/purge.log" 2>&1 || fail "apt-get purge" "$work/purge.log"
[ "$(installed_state)" = not-installed ] || fail "lumaro is $(installed_state) after purge"
left=""
while IFS= read -r path; do
    if [ -e "$path" ] && [ ! -d "$path" ]; then left="$left $path"; fi
done <"$work/listed"
[ -z "$left" ] || fail "left behind after purge:$left"
[ ! -e /usr/share/doc/lumaro ] || fail "/usr/share/doc/lumaro left behind"
! grep -q "app.lumaro.Lumaro" /usr/share/applications/mimeinfo.cache || fail "the desktop database still lists Lumaro"
echo "PASS: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) is lintian-clean, installs, sends over loopback as nobody, purges clean"
