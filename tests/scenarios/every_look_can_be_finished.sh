#!/usr/bin/env bash
# Make-up and brow presets are dealt without repeats, so levels of all six stages meet every one of them. A careful
# player must get through without harming a brow.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cat >"$folder/LevelsSettings.json" <<'LEVELS'
{ "levelsData": [{ "makeUpType": ["Cutter", "PimpleEraser", "PimpleCleaner", "EyeShader", "EyeLiner", "Lipstick"] }] }
LEVELS
printf 'play 12\nexpect level 12\n' | "$playtest" --settings "$folder" >"$folder/output"
if grep 'mood factor' "$folder/output"; then
    exit 1
fi
