#!/usr/bin/env bash
# From a fresh save to every tool and the whole room; then a second process must find it all as it was left.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --data-dir "$folder/save" >"$folder/first" <<'STEPS'
play 1
tap Start
work
tap Done
tap TakeTool
play 3
expect level 4

# The fifth client is offered a jewel, and her level is the one that asks for a rating.
tap Start
work
tap Done
work
tap Done
work
tap Done
tap WatchForJewelry
tap Star3
tap Rate

# Coins first, and videos for the rest.
ads none
play 7
shop
ads watch
shop
play 0
expect tools [0,1,5,3,2]
expect upgrades [3,3,3,3,3]
expect day 3
state

# With nothing left to buy, only the room's coins change the balance.
wait 180
shop
play 0
state
STEPS
printf 'play 0\nstate\n' | "$playtest" --data-dir "$folder/save" >"$folder/second"

progress() { sed -n -E 's/.*"state":\{(.*),"controls".*/\1/p' "$1"; }
{ read -r before_coins && read -r left; } < <(progress "$folder/first")
found=$(progress "$folder/second")
printf 'before the coins: %s\nleft:  %s\nfound: %s\n' "$before_coins" "$left" "$found"
[ "$before_coins" != "$left" ]
[ "$found" = "$left" ]
