#!/usr/bin/env bash
# Builds the program as a release build in build-release/ and installs it,
# stripped, under PREFIX (default ~/.local).
# Usage: install.sh [PREFIX]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.local}
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFD_BENCHMARKS=OFF >/dev/null
ninja -C "$root/build-release" formdesigner
cmake --install "$root/build-release" --prefix "$prefix" --strip
