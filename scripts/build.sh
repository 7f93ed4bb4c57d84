#!/usr/bin/env bash
# Configures and builds one build folder.
# Usage: build.sh DIR [cmake options...]; FD_TARGETS names targets to build (default: all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
cmake -S "$root" -B "$dir" -G Ninja -DFD_WERROR=ON "$@" >/dev/null
# shellcheck disable=SC2086
ninja -C "$dir" -j "$(nproc)" ${FD_TARGETS:-}
