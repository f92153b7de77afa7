#!/usr/bin/env bash
# Builds Release and runs the benchmarks; the JSON goes to standard output.
# Usage: ./bench.sh [FILTER]         the core's benchmarks (memory canvas)
#        ./bench.sh --qt [FILTER]    the redraws on the windowed program's canvas
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
fenodar_deps
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENODAR_TESTS=OFF -DFENODAR_BENCH=ON >&2
if [ "${1:-}" = --qt ]; then
  shift
  cmake --build build-bench -j "$(nproc)" --target fenodar_bench_ui >&2
  exec ./build-bench/bench/fenodar_bench_ui --benchmark_filter="${1:-.}" --benchmark_format=json
fi
cmake --build build-bench -j "$(nproc)" --target fenodar_bench >&2
exec ./build-bench/bench/fenodar_bench --benchmark_filter="${1:-.}" --benchmark_format=json
