#!/usr/bin/env bash
# Writes resources/startup-functions.txt: the program's own functions that
# run from start until its three windows are shown and painted, which the
# build puts together at the front of the program's code. Run it after
# changes to the start-up path and check the list in; a stale list costs a
# little memory at start, never a failure.
#
# Usage: startup-order.sh [BUILD_DIR]   (default: build; the program must be built)
# Runs the program under callgrind on a virtual X server with a window
# manager and an empty settings folder, so that it starts as on a first run, and stops it
# once it waits in its message loop and a whole interval passed without a
# function of the program running for the first time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$(cd "$build" && pwd)/formdesigner
[ -x "$program" ] || { echo "startup-order: no program at $program" >&2; exit 1; }
bash "$root/scripts/setup.sh" valgrind openbox

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/config"

# A virtual X server on a free display, with a window manager: the program
# runs code on the window manager's framing and activation too.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
exec 3>&-
display=:$(head -n1 "$work/display")
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Every function of the program that has cost in one of the dumps, in the
# order first seen, without callgrind's mark of a recursion level ('2).
# Callgrind knows the object of code in the program's .text section only;
# code the build moved to the front has no object ("???"), so names are
# taken from both and kept when the program defines them. A constructor or
# destructor is named by either of its two symbols, which share the code of
# the base-object one: both names are given.
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $3 }' | sort -u >"$work/defined"
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' >"$work/addresses"
# The compiler may give one function's code two names (a function equal to
# another becomes an alias of it) and put it in the section named after
# either: every name of a listed function's code is listed.
with_aliases() {
  awk -v addresses="$work/addresses" '
    BEGIN { while ((getline line < addresses) > 0) { split(line, f, " "); at[f[2]] = f[1]; names[f[1]] = names[f[1]] " " f[2] } }
    {
      if (!seen[$0]++) print
      n = split(names[at[$0]], same, " ")
      for (i = 1; i <= n; i++) if (!seen[same[i]]++) print same[i]
    }
  '
}
functions_of() {
  awk -v prog="$program" '
    /^ob=/ { ob = substr($0, 4) }
    /^fn=/ {
      if (ob != prog && ob != "???") next
      name = substr($0, 4)
      sub(/\047[0-9]+$/, "", name)
      print name
      other = name
      if (sub(/C1E/, "C2E", other) || sub(/D1E/, "D2E", other)) print other
    }
  ' "$@" | awk -v defined="$work/defined" '
    BEGIN { while ((getline line < defined) > 0) known[line] = 1 }
    (known[$0] && !seen[$0]++)
  '
}

DISPLAY=$display XDG_CONFIG_HOME="$work/config" \
  valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/cg.out" "$program" >/dev/null 2>"$work/valgrind.log" &
runner=$!
pids+=($runner)

# The first dump comes once the program has started; later dumps hold only
# what ran since the one before.
pid=""
for _ in $(seq 120); do
  sleep 1
  pid=$(awk '/^==[0-9]+== Callgrind/ { gsub(/=/, "", $1); print $1; exit }' "$work/valgrind.log")
  [ -n "$pid" ] && break
done
[ -n "$pid" ] || { echo "startup-order: callgrind did not start" >&2; cat "$work/valgrind.log" >&2; exit 1; }
# Settled: the program's main thread waits in its message loop (other
# threads have loops of their own) and nothing ran for the first time since
# the dump before.
known=0
for _ in $(seq 60); do
  sleep 10
  callgrind_control -d "$pid" >/dev/null
  count=$(functions_of "$work"/cg.out.* | wc -l)
  if callgrind_control -b "$pid" 2>/dev/null |
     awk '/Backtrace for Thread 1$/ { main = 1; next } /Backtrace for Thread/ { main = 0 } main' |
     grep -q QEventLoop4exec; then
    [ "$count" -eq "$known" ] && break
  fi
  known=$count
done
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true

list="$root/resources/startup-functions.txt"
{
  echo "# The program's functions that run from start until its three windows are"
  echo "# shown and painted, by their linker names: the build puts their code"
  echo "# together (see CMakeLists.txt). Written by scripts/startup-order.sh."
  functions_of "$work"/cg.out.* | with_aliases | grep '^_Z' || true
} >"$list"
echo "startup-order: $(grep -c '^_Z' "$list") functions in $list"
