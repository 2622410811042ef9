#!/usr/bin/env bash
# What a newcomer waits for: `make test` from a clean clone, split into its phases (dependencies,
# configure, build, tests), with the slowest build steps. Usage:
#   bench/fresh_build.sh [COMMIT] [WORKDIR]
# COMMIT defaults to HEAD of this checkout; WORKDIR (default: a new temporary folder) receives
# the clone, the logs and a summary. Run it on an otherwise idle machine: the figures are wall time.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
work=${2:-$(mktemp -d /tmp/lumaro-fresh.XXXXXX)}
mkdir -p "$work"
rm -rf "$work/clone"
git clone -q --no-local "$src" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$src" rev-parse "$commit")"
cd "$work/clone"

jobs=$(nproc)
phase() { # name command…
  local name=$1
  shift
  local t0 t1
  t0=$(date +%s.%N)
  if ! "$@" >"$work/$name.log" 2>&1; then
    echo "phase $name failed; see $work/$name.log" >&2
    exit 1
  fi
  t1=$(date +%s.%N)
  printf '%-10s %7.1f s\n' "$name" "$(echo "$t1 - $t0" | bc)" | tee -a "$work/summary.txt"
}

: >"$work/summary.txt"
echo "commit $(git rev-parse --short HEAD), $jobs cores" | tee -a "$work/summary.txt"
t_start=$(date +%s.%N)
phase deps bash scripts/install-deps.sh
phase configure make configure
phase build cmake --build build -j "$jobs"
phase tests bash scripts/run-tests.sh build
t_end=$(date +%s.%N)
printf '%-10s %7.1f s\n' total "$(echo "$t_end - $t_start" | bc)" | tee -a "$work/summary.txt"

# Where the build's time went, in core-seconds per kind of step, from ninja's own log.
python3 - "$work/clone/build/.ninja_log" <<'EOF' | tee -a "$work/summary.txt"
import collections, sys
last = {}
for line in open(sys.argv[1]):
    if line.startswith('#'):
        continue
    start, end, _, out, _ = line.rstrip('\n').split('\t')
    last[out] = (int(end) - int(start)) / 1000
kinds = collections.Counter()
steps = collections.Counter()
for out, secs in last.items():
    if out.endswith('.o'):
        kind = 'compile ' + ('qml cache' if '.rcc/qmlcache' in out else out.split('/')[0] if out.startswith(('tests', 'fuzz', 'bench')) else out.split('/')[1] if out.startswith('src/') else 'other')
    elif out.endswith('.gch'):
        kind = 'precompiled headers'
    elif out.endswith('.a'):
        kind = 'archive'
    elif '.' not in out.rsplit('/', 1)[-1] and not out.endswith('_autogen'):
        kind = 'link ' + out.split('/')[0]
    else:
        kind = 'generate (moc, rcc, qml, translations)'
    kinds[kind] += secs
    steps[kind] += 1
print(f'{len(last)} build steps, {sum(kinds.values()):.0f} core-seconds:')
for kind, secs in kinds.most_common():
    print(f'  {kind:40} {steps[kind]:4} steps {secs:7.0f} s')
EOF
echo "logs and clone: $work"
