#!/usr/bin/env bash
# Installs what is missing, builds and starts the form designer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
FD_TARGETS=formdesigner bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/formdesigner" "$@"
