#!/usr/bin/env bash
# Each action of the table is played with the saves' writer running free, and the game is killed at every step of
# it: in each job of the writer, at each of its file steps, and just after it. The next start must give back the shop
# of one of the moments that the game took for its saves (goods, furniture, money, progress and orders alike).
# sudden_end.sh BUILD_DIR [all]     Without "all", a short share: the first steps of each job and the gaps between.
set -euo pipefail
build=$1
share=${2:-short}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | what comes before | the action, during which the game dies | seconds to let the restarted shop settle
actions=(
  "sale|stage level 1;stage stock;stage payment card;goto ShopDoor;tap ShopDoor;goto CashCounter;tap ActionButton;until atCounter == true|bot serve|0"
  "rack sold with goods|stage level 2;stage crate 0;goto RackCrate;tap ActionButton;walk 0 8.5;look 0 25;tap OpenButton;wait 0.5;tap BuildPlace;wait 0.5;stage delivery Sugar;goto SugarBox;tap ActionButton;tap OpenButton;walk 0 8.5;look 0 15;tap ActionButton;tap ActionButton;tap ActionButton;goto TrashBin;tap ActionButton;wait 1;walk 0 8.5;look 0 15|hold ActionButton 1.4;tap BuildSell;tap SellConfirm;wait 1|0"
  "stocking|stage level 2;stage delivery Sugar;goto SugarBox;tap ActionButton;tap OpenButton;goto DryRackShelf1|tap ActionButton;tap ActionButton;tap ActionButton;wait 0.5|0"
  "delivery|stage level 2;goto Laptop;tap Laptop;tap OrangeRow/AddToCart;tap CartBuy;tap StoreClose;stage delivery Sugar;goto SugarBox;tap ActionButton;tap OpenButton;goto DryRackShelf1;tap ActionButton;tap ActionButton;tap ActionButton|until orders == 0;wait 1|12"
  "box thrown away|stage level 2;stage delivery Sugar;goto SugarBox;tap ActionButton;goto TrashBin|tap ActionButton;wait 1.5|0"
  "crate unpacked|stage level 2;stage crate 0;goto RackCrate;tap ActionButton;walk 0 8.5;look 0 25|tap OpenButton;wait 0.5;stage delivery Sugar;wait 1.5|0"
  "counter moved|stage level 19;stage stock;goto Laptop;tap ActionButton;tap GrowthButton;tap ExpansionTab;tap Expansion1/Buy;tap ServicesButton;tap CashCounterService/Buy;tap NewCashCounterService/Buy;tap StoreClose;wait 6;bot clear-pop-ups;goto CounterCrate;tap ActionButton;wait 1;bot place -7 9.6 90;goto MoveableCounter|hold ActionButton 1.5;bot place -6.2 9.6 90;wait 1|0"
  "purchase|stage level 5;goto Laptop;tap ActionButton;tap GrowthButton|tap License2/Buy;wait 1|0"
  "order placed|stage level 2;goto Laptop;tap Laptop;tap OrangeRow/AddToCart|tap CartBuy;wait 1|12"
  "level-up|stage level 3;stage stock;stage pref UserXP 900;goto ShopDoor;tap ShopDoor;goto CashCounter;tap ActionButton;until atCounter == true|bot serve;wait 1|0"
  "day's end|stage pref RemainingDayTime 2;stage level 2;goto ShopDoor;tap ShopDoor;touchable EndDay 120|tap EndDay;wait 1;tap BasicReward;wait 1|0"
)

lines() { tr ';' '\n' <<<"$1"; }

# Plays the action in a fresh folder and kills the game in writer job $1 at file step $2. Sets `outcome`: "died",
# "past" (the job ended before that step), or "over" (the action ended before that job).
play() {
  rm -rf "$work/saves"
  local code=0
  { lines "$before"; echo "die-in-writes $1 $2"; lines "$action"; } >"$work/script"
  # The shell's word on the kill goes nowhere; the game's own words go to the log.
  ("$build/playtest" --data-dir "$work/saves" --free-threads "$work/script" >"$work/said" 2>"$work/log"; exit $?) 2>/dev/null ||
    code=$?
  case $code in
    0) outcome=over ;;
    137) outcome=died ;;
    *) echo "$name could not be played:" && cat "$work/log" && exit 1 ;;
  esac
  if grep -q 'The job ended before the step of its death' "$work/log"; then outcome=past; fi
  return 0
}

# The restarted shop must be one of the moments that were taken.
check() {
  local now
  now=$(printf 'bot start\nwait %s\nmoment\n' "$settle" | "$build/playtest" --data-dir "$work/saves" - | grep '^moment ')
  grep -qxF -- "$now" "$work/said" && return
  echo "After a death in $name, job $1, step $2, the shop came back as no moment it had been:"
  echo "  $now"
  echo "The moments taken before:"
  grep '^moment ' "$work/said" | sed 's/^/  /' | tail -n 6
  return 1
}

failures=0
kills=0
for row in "${actions[@]}"; do
  IFS='|' read -r name before action settle <<<"$row"
  for ((job = 1; ; ++job)); do
    for ((step = 1; ; ++step)); do
      [[ $share == short ]] && ((step > 3)) && step=0
      play "$job" "$step"
      [[ $outcome == over ]] && break 2
      kills=$((kills + 1))
      check "$job" "$step" || failures=$((failures + 1))
      [[ $outcome == past || $step == 0 ]] && break
    done
    [[ $share == short ]] && ((job >= 3)) && break
  done
  echo "$name: died in each step of $((job - 1)) writer jobs"
done
echo "$((kills - failures)) passed, $failures failed"
((failures == 0))
