#!/usr/bin/env bash
# A long random-input run through the real windows (headless).
#   random-input.sh [ACTIONS] [SEEDS]    defaults: 10000 actions, one seed from the clock
# FD_RANDOM_KNOWN_FAULTS=none (or names) narrows the actions that reached
# faults found earlier; FD_RANDOM_VERBOSE=1 prints every action; FD_RANDOM_STRICT_UNDO=1
# checks after every action that the design is the undo history's state.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
FD_TARGETS=test_random_input bash "$root/scripts/build.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"
export FD_RANDOM_ACTIONS=${1:-10000} FD_RANDOM_SEEDS=${2:-time}
exec "$root/build/tests/test_random_input"
