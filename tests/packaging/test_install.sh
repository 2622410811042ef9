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
# Never for folders here: where a desktop names no default folder opener, an entry claiming
# inode/directory becomes it, and every folder opened anywhere would start Lumaro. Folders are
# sent from the file managers' own actions below.
! grep -q '^MimeType=.*inode/directory' "$send" || fail "\"Send with Lumaro\" claims folders (it could become their default opener)"

# Dolphin, Nemo and Caja read formats that extend the desktop entry syntax in ways
# desktop-file-validate rejects (Type=Service, Type=Action, all/allfiles), so their keys are read
# here: each offers "Send with Lumaro" for files and folders, hands the selection to `lumaro %F`
# and shows the application's icon.
python3 - "$prefix/share" <<'PY' || fail "file manager actions"
import configparser, os, sys

share = sys.argv[1]
errors = []

def read(rel):
    parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=("=",),
                                       comment_prefixes=("#",))
    parser.optionxform = str  # keys are case-sensitive
    with open(os.path.join(share, rel), encoding="utf-8") as f:
        parser.read_file(f)
    return parser

def items(value):
    return [v for v in value.split(";") if v]

def expect(rel, group, key, ok, what):
    value = group.get(key)
    if value is None or not ok(value):
        errors.append(f"{rel} [{group.name}] {key}={value!r}: expected {what}")

files_and_folders = {"all/allfiles", "inode/directory"}
send = lambda v: v == "Send with Lumaro"
exec_ = lambda v: v == "lumaro %F"
icon = lambda v: v == "app.lumaro.Lumaro"

rel = "kio/servicemenus/app.lumaro.Lumaro.Send.desktop"
kde = read(rel)
entry = kde["Desktop Entry"]
expect(rel, entry, "Type", lambda v: v == "Service", "Service")
expect(rel, entry, "X-KDE-ServiceTypes", lambda v: "KonqPopupMenu/Plugin" in items(v), "KonqPopupMenu/Plugin")
expect(rel, entry, "MimeType", lambda v: files_and_folders <= set(items(v)), "files and folders")
if not os.access(os.path.join(share, rel), os.X_OK):
    errors.append(f"{rel} is not executable: KIO skips it outside the system's folders")
for action in items(entry.get("Actions", "")) or ["(none)"]:
    group = f"Desktop Action {action}"
    if group not in kde:
        errors.append(f"{rel}: Actions names {action}, which has no [{group}]")
        continue
    expect(rel, kde[group], "Name", send, "Send with Lumaro")
    expect(rel, kde[group], "Exec", exec_, "lumaro %F")
    expect(rel, kde[group], "Icon", icon, "the application's icon")

rel = "nemo/actions/app.lumaro.Lumaro.Send.nemo_action"
nemo = read(rel)["Nemo Action"]
expect(rel, nemo, "Name", send, "Send with Lumaro")
expect(rel, nemo, "Exec", exec_, "lumaro %F")
expect(rel, nemo, "Icon-Name", icon, "the application's icon")
expect(rel, nemo, "Selection", lambda v: v.lower() == "notnone", "notnone (one or more items)")
expect(rel, nemo, "Extensions", lambda v: "any" in items(v), "any (files and folders)")
expect(rel, nemo, "Active", lambda v: v.lower() == "true", "true")

rel = "file-manager/actions/app.lumaro.Lumaro.Send.desktop"
caja = read(rel)
entry = caja["Desktop Entry"]
expect(rel, entry, "Type", lambda v: v == "Action", "Action")
expect(rel, entry, "Name", send, "Send with Lumaro")
expect(rel, entry, "Icon", icon, "the application's icon")
for profile in items(entry.get("Profiles", "")) or ["(none)"]:
    group = f"X-Action-Profile {profile}"
    if group not in caja:
        errors.append(f"{rel}: Profiles names {profile}, which has no [{group}]")
        continue
    expect(rel, caja[group], "Exec", exec_, "lumaro %F")
    expect(rel, caja[group], "MimeTypes", lambda v: files_and_folders <= set(items(v)), "files and folders")
    expect(rel, caja[group], "SelectionCount", lambda v: v == ">0", ">0")

for e in errors:
    print(e)
sys.exit(1 if errors else 0)
PY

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

# The application's manual page carries the build's version.
grep -q '^\.TH LUMARO 1 .*"Lumaro [0-9]' "$prefix/share/man/man1/lumaro.1" || fail "lumaro.1 missing or without the version"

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
    for page in "$man" "$prefix/share/man/man1/lumaro.1"; do
        groff -man -Tutf8 -ww -z "$page" 2>"$prefix/groff.err" && [ ! -s "$prefix/groff.err" ] ||
            { cat "$prefix/groff.err"; fail "groff warns about $(basename "$page")"; }
    done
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
