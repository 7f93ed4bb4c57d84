#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
#   test.sh             the normal build
#   test.sh --sanitize  the same tests built with address and undefined-behaviour sanitizers
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  bash "$root/scripts/build.sh" "$dir" -DFD_SANITIZE=ON -DFD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
else
  dir="$root/build"
  # The tools are built on request; this build keeps them compiling.
  FD_TARGETS="all tools" bash "$root/scripts/build.sh" "$dir"
fi
export QT_QPA_PLATFORM=offscreen
cd "$dir" && ctest --output-on-failure -j 2
