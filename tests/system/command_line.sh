#!/usr/bin/env bash
# Whatever keeps the game from starting ends in one clear line and a non-zero exit.
set -uo pipefail
game=$1/tillory
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null
failures=0

# refuses WORDS COMMAND...: the command fails, and says so in one line that holds the words.
refuses() {
  local words=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1) || [ "$(wc -l <<<"$said")" != 1 ] || ! grep -qi -- "$words" <<<"$said"; then
    printf 'Expected one line about "%s" from: %s\n%s\n' "$words" "$*" "$said"
    failures=$((failures + 1))
  fi
}

echo '{"broken' >"$scratch/broken.json"
touch "$scratch/file"
refuses --bogus "$game" --bogus
refuses 12x "$game" --size 12x
refuses missing.json "$game" --data-dir "$scratch/a" --settings "$scratch/missing.json"
refuses broken.json "$game" --data-dir "$scratch/a" --settings "$scratch/broken.json"
refuses "$scratch/file/data" "$game" --data-dir "$scratch/file/data"
refuses display "$game" --data-dir "$scratch/a"
refuses display env DISPLAY=:4242 "$game" --data-dir "$scratch/a"
refuses 'line 2' "$1/playtest" - <<<$'wait 0.1\ntap NoSuchButton'

# A second copy on the same data folder.
mkfifo "$scratch/script"
"$1/playtest" --data-dir "$scratch/shared" - <"$scratch/script" >"$scratch/first" &
exec 3>"$scratch/script"
printf 'wait 0.1\nstate\n' >&3
for _ in $(seq 600); do [ -s "$scratch/first" ] || sleep 0.1; done
refuses "$scratch/shared" "$game" --data-dir "$scratch/shared"
exec 3>&-
wait $! || failures=$((failures + 1))

"$game" --version | grep -q '^Tillory [0-9]' && "$game" --help | grep -q -- --touch && ((failures == 0))
