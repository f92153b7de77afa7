#!/usr/bin/env bash
# Builds Release and runs the benchmarks; the JSON goes to standard output.
# Usage: ./bench.sh [FILTER]
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
fenodar_deps
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENODAR_TESTS=OFF -DFENODAR_BENCH=ON >&2
cmake --build build-bench -j "$(nproc)" --target fenodar_bench >&2
exec ./build-bench/bench/fenodar_bench --benchmark_filter="${1:-.}" --benchmark_format=json
