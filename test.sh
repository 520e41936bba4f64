#!/usr/bin/env bash
# Sets up, builds everything and runs the tests. Options go to ctest, as in: ./test.sh -R scenario
set -euo pipefail
cd "$(dirname "$0")"
preset=${TILLORY_PRESET:-release}
scripts/build.sh "$preset"
ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error "$@"
