#!/usr/bin/env bash
# Runs CTest inside a fresh network namespace holding only a loopback interface, so that no
# datagram or connection of a test can reach the host's network.
set -euo pipefail
build=${1:-build}
shift || true
inner="ip link set lo up && cd '$build' && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j \$(nproc) $*"
if [ "$(id -u)" -eq 0 ]; then
  exec unshare --net bash -c "$inner"
else
  exec unshare --map-root-user --net bash -c "$inner"
fi
