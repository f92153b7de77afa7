#!/usr/bin/env bash
# Builds fenodar (Release, into build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
fenodar_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENODAR_TESTS=OFF -DFENODAR_BENCH=OFF
cmake --build build -j "$(nproc)"
# Without arguments the window starts; a model file as the argument is opened in it.
exec ./build/app/fenodar "$@"
