#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out both programs, valid launcher entries (the
# main one and "Send with Lumaro" with its file types), valid AppStream metadata naming the
# launcher, and the icon in every hicolor size.
# Usage: test_install.sh <build-dir>
set -euo pipefail
build=${1:?usage: test_install.sh <build-dir>}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

for bin in lumaro lumaro-cli; do
    [ -x "$prefix/bin/$bin" ] || fail "bin/$bin missing or not executable"
done
"$prefix/bin/lumaro-cli" --help >/dev/null 2>&1 || fail "installed lumaro-cli does not run"

apps="$prefix/share/applications"
main="$apps/app.lumaro.Lumaro.desktop"
send="$apps/app.lumaro.Lumaro.Send.desktop"
[ -f "$main" ] && [ -f "$send" ] || fail "launcher entries missing: $(ls "$apps" 2>&1)"
desktop-file-validate "$main" "$send" || fail "desktop-file-validate"
grep -q '^Exec=lumaro %F$' "$main" || fail "main entry does not pass files"
grep -q '^Name=Send with Lumaro$' "$send" || fail "no \"Send with Lumaro\" entry"
grep -q '^MimeType=.*application/octet-stream;' "$send" || fail "\"Send with Lumaro\" lists no file types"

meta="$prefix/share/metainfo/app.lumaro.Lumaro.metainfo.xml"
[ -f "$meta" ] || fail "AppStream metadata missing"
appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">app.lumaro.Lumaro.desktop</launchable>' "$meta" || fail "metadata names no launcher"

for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/app.lumaro.Lumaro.png"
    [ -f "$icon" ] || fail "icon ${size}x${size} missing"
    # The PNG header's width must be the folder's size.
    width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    [ "$width" -eq "$size" ] || fail "icon in ${size}x${size} is ${width} px wide"
done
grep -q '^Icon=app.lumaro.Lumaro$' "$main" || fail "launcher names another icon"

# The manual page, written from the help texts: every command and every option of each is in it.
man="$prefix/share/man/man1/lumaro-cli.1"
[ -f "$man" ] || fail "manual page missing"
grep -q '^\.TH LUMARO\\-CLI 1' "$man" || fail "manual page has no title line"
for cmd in list send receive identity cloud devices; do
    grep -q "^\.SS $cmd\$" "$man" || fail "manual page has no section for $cmd"
    for opt in $("$prefix/bin/lumaro-cli" "$cmd" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$(printf '%s' "$opt" | sed 's/-/\\-/g')" "$man" || fail "manual page lacks $cmd $opt"
    done
done
if command -v groff >/dev/null; then
    groff -man -Tutf8 -ww -z "$man" 2>"$prefix/groff.err" && [ ! -s "$prefix/groff.err" ] ||
        { cat "$prefix/groff.err"; fail "groff warns about the manual page"; }
fi

# Shell completions: commands, then the options of a command as its help lists them.
bash_comp="$prefix/share/bash-completion/completions/lumaro-cli"
[ -f "$bash_comp" ] || fail "bash completion missing"
[ -f "$prefix/share/zsh/site-functions/_lumaro-cli" ] || fail "zsh completion missing"
complete_words() {
    PATH="$prefix/bin:$PATH" bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _lumaro_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_comp" "$@"
}
[ "$(complete_words lumaro-cli se)" = send ] || fail "bash completion: 'se' does not complete to send"
complete_words lumaro-cli receive --acc | grep -qx -- --accept-from || fail "bash completion: no --accept-from"
complete_words lumaro-cli list --j | grep -qx -- --json || fail "bash completion: no list --json"
[ "$(complete_words lumaro-cli cloud d)" = download ] || fail "bash completion: cloud subcommands"
if command -v zsh >/dev/null; then zsh -n "$prefix/share/zsh/site-functions/_lumaro-cli" || fail "zsh completion does not parse"; fi
echo "PASS: install tree complete and valid"
