#!/usr/bin/env bash
# Random play, from a new game and from a full store: no crash, no error line, and the controls always come back.
# monkey.sh BUILD_DIR [SEEDS] [SECONDS]
set -uo pipefail
export playtest=$1/playtest seconds=${3:-120}

play() {
  "$playtest" --strict --seed "$1" - <<<"$2"$'\n'"bot monkey $seconds"$'\nrestart\nbot start' ||
    { echo "Failed with seed $1 after '$2'."; return 1; }
}
export -f play

for seed in $(seq "${2:-2}"); do printf '%s\n' "$seed" "wait 0" "$seed" "stage full-store"; done |
  xargs -d '\n' -n 2 -P "${JOBS:-1}" bash -c 'play "$@"' _
