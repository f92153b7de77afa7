#!/usr/bin/env bash
# Builds fenodar (Release, into build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
fenodar_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENODAR_TESTS=OFF -DFENODAR_BENCH=OFF
cmake --build build -j "$(nproc)"
# Until the program has its window, a start without arguments solves the portal-frame
# example (a copy in build/, so the result text file lands there) and prints the summary.
if [ $# -eq 0 ]; then
  cp examples/keret.mdl build/keret.mdl
  exec ./build/app/fenodar --solve build/keret.mdl
fi
exec ./build/app/fenodar "$@"
