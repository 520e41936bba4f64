#!/usr/bin/env bash
# What the game costs the processor while its window is shown, and while it is hidden as a minimised window is.
# Usage: bench/minimised.sh BUILD_FOLDER [SECONDS]. Prints the processor seconds used in each stretch, all threads
# together, and the threads that used any while hidden.
set -euo pipefail
build=$1
seconds=${2:-10}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

source "$(dirname "$0")/../scripts/eventually.sh"

# ticks PID [TID]: user and system clock ticks of the process, or of one of its threads.
ticks() {
  local stat=/proc/$1/stat
  [[ $# -gt 1 ]] && stat=/proc/$1/task/$2/stat
  awk '{sub(/^.*\) /, ""); print $12 + $13}' "$stat"
}

"$build/playtest" --data-dir "$scratch/data" - <<<'stage level 2' >/dev/null
Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
eventually "a display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
"$build/tillory" --data-dir "$scratch/data" --size 1280x720 >"$scratch/log" 2>&1 &
game=$!
eventually "the window" xdotool search --name Tillory >/dev/null
window=$(xdotool search --name Tillory | head -1)
eventually "the shop" grep -q "Proceeding to main app" "$scratch/log"
sleep 5

hz=$(getconf CLK_TCK)
measure() {
  local before after
  declare -A threadsBefore
  for task in /proc/$game/task/*; do threadsBefore[${task##*/}]=$(ticks "$game" "${task##*/}"); done
  before=$(ticks "$game")
  sleep "$seconds"
  after=$(ticks "$game")
  echo "$1: $(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN {printf "%.2f processor seconds in %d s (%.1f%% of one core)", t / hz, s, 100 * t / hz / s}')"
  if [[ $1 == hidden ]]; then
    for task in /proc/$game/task/*; do
      local id=${task##*/} used
      used=$(($(ticks "$game" "$id") - ${threadsBefore[$id]:-0}))
      ((used > 0)) && echo "  $(cat "$task/comm"): $used ticks"
    done
  fi
  return 0
}
measure shown
# An unmapped window is what SDL reports as hidden, as a window manager does on minimising.
xdotool windowunmap "$window"
sleep 1
measure hidden
xdotool windowmap "$window"
kill "$game"
wait "$game" || true
