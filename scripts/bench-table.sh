#!/usr/bin/env bash
# Runs the benchmarks of a build folder; the program prints the table last.
set -euo pipefail
build_dir=${1:-build-bench}
"$build_dir/bench/quaverly_bench" --benchmark_min_time=0.2 "${@:2}"
