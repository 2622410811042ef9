#!/usr/bin/env bash
# Builds every fuzz target (fuzz/fuzz_*.cpp) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then fuzzes each for SECONDS seconds, starting from its seed corpus
# in fuzz/corpus/<target>/. Fails when any target crashes, leaks, hangs, breaks one of its
# properties or trips a sanitizer; the input that did it is kept under <build>/artifacts/.
# Usage: fuzz.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
src=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}

command -v clang++ >/dev/null || { echo "clang++ missing: run 'bash scripts/install-deps.sh fuzz'"; exit 1; }
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs"
status=0
summary=()
for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    name=$(basename "$exe")
    target=${name#fuzz_}
    work="$build/corpus/$target"   # grows with what the fuzzer finds; the seeds stay as committed
    artifacts="$build/artifacts/$target/"
    log="$build/logs/$target.log"
    mkdir -p "$work" "$artifacts"
    echo "== $target: ${seconds}s"
    if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$work" "$src/fuzz/corpus/$target" >"$log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
        tail -n 80 "$log"
    fi
    execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -n 1)
    summary+=("$(printf '%-20s %-7s %12s executions' "$target" "$result" "${execs:-?}")")
done
echo
printf '%s\n' "${summary[@]}"
exit $status
