#!/usr/bin/env bash
# Sets up, builds and starts the game. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release tillory >&2
exec "$root/build/release/tillory" "$@"
