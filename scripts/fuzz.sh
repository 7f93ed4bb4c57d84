#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, and runs one.
#   fuzz.sh                      build every fuzz target in build-fuzz/
#   fuzz.sh run TARGET [SECONDS] build, then fuzz TARGET (default 300 s) from its seed corpus
# Targets: fuzz_value_text (inspector value texts), fuzz_settings (the settings file),
# fuzz_rtf_reader (rich text of the strings editor), fuzz_picture_loader (pictures and icons),
# fuzz_design_reader (design files), fuzz_paste (Edit > Paste of the clipboard's text).
# New inputs go to build-fuzz/corpus/TARGET; a crash leaves crash-* in build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" clang libclang-rt-14-dev

dir="$root/build-fuzz"
targets="fuzz_value_text fuzz_settings fuzz_rtf_reader fuzz_picture_loader fuzz_design_reader fuzz_paste"
CC=clang CXX=clang++ FD_TARGETS="$targets" bash "$root/scripts/build.sh" "$dir" \
  -DFD_FUZZ=ON -DFD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ "${1:-}" = "run" ]; then
  target=${2:?fuzz.sh run TARGET [SECONDS]}
  seconds=${3:-300}
  mkdir -p "$dir/corpus/$target"
  export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
  cd "$dir"
  exec "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    "$dir/corpus/$target" "$root/fuzz/corpus/$target"
fi
