#!/usr/bin/env bash
# The long form of the checks that CI runs a short share of.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release playtest
scripts/build.sh sanitize playtest

bash tests/system/sudden_death.sh build/release 200
JOBS=$(nproc) bash tests/system/monkey.sh build/sanitize 20 600
echo "The game came through."
