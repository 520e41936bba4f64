#!/usr/bin/env bash
# In the real window, the mouse turns the player and the keys walk: into the shop, and out of it again. There is no
# sound card to be had, and the game plays on without one.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=none

source "$(dirname "$0")/../../scripts/eventually.sh"
eventually_log="$scratch/log"

"$1/playtest" --data-dir "$scratch/data" - <<<'stage level 2'
# A Test build logs each crossing of the doorway.
echo '{"ads": {"buildType": "Test"}}' >"$scratch/settings.json"

Xvfb -displayfd 3 -screen 0 640x360x24 3>"$scratch/display" 2>/dev/null &
eventually "a display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
"$1/tillory" --data-dir "$scratch/data" --settings "$scratch/settings.json" --size 640x360 >"$scratch/log" 2>&1 &
game=$!
eventually "the window" xdotool search --name Tillory windowfocus

xdotool keydown w
eventually "the way in" grep -q "entering the Shop" "$scratch/log"
xdotool keyup w

# Half a turn is 1636 pixels.
for _ in $(seq 20); do
  xdotool mousemove_relative 82 0
  sleep 0.05
done
xdotool keydown w
eventually "the way out" grep -q "exiting the Shop" "$scratch/log"
xdotool keyup w

kill "$game"
wait "$game"
! grep -i "error" "$scratch/log"
