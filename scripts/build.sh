#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: sets the machine up and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/setup.sh
[ -e "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
ninja -C "build/$preset" "$@"
