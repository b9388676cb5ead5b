#!/usr/bin/env bash
# monkey_runs.sh BUILD_FOLDER SOURCE_FOLDER FRAMES [all]
# The monkey's random taps, drags and back keys from a start in every mode of play: FRAMES in all, shared out evenly.
# Each start has a publisher file of its own in turn, or with "all" is tried with every one. Each run must go without
# a fault, leave no balance below zero, and leave a save from which the bot, after a restart, wins a level.
set -euo pipefail
build=$1
source=$2
frames=$3
names=(fresh contract_start level boss gem_rush hostages)
starts=("" "start-at 1 0" "start-at 1 1" "start-at 4 5" "start-at 2 3" "start-at 3 0")
# The publisher files, beside the stand-ins' own templates.
mapfile -t publishers < <(grep -lE '^(class: PublisherAnswers|extends: publisher/default)$' "$source"/content/publisher/*.yaml)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

runs=()
for index in "${!starts[@]}"; do
    if [[ ${4:-} == all ]]; then
        for publisher in "${publishers[@]}"; do
            runs+=("$index $publisher")
        done
    else
        runs+=("$index ${publishers[index % ${#publishers[@]}]}")
    fi
done
each=$((frames / ${#runs[@]}))
failed=0

for run in "${runs[@]}"; do
    read -r index publisher <<<"$run"
    name="${names[index]} with $(basename "$publisher")"
    if ! "$build/playtest" --data "$work/$index-$(basename "$publisher")" --publisher "$publisher" --seed $((index + 1)) - \
        >"$work/log" 2>&1 <<END; then
${starts[index]}
launch
wait 1
monkey $each
print prefs
reopen
launch
autoplay levels 1 sturdy
END
        echo "$name: the run failed:"
        grep -v '^\[' "$work/log" | tail -5
        ((++failed))
    elif grep -Eo '"(kCoins|kTokens|EnergyAmount)":-[0-9]+' "$work/log"; then
        echo "$name: the monkey left a balance below zero"
        ((++failed))
    else
        echo "$name: $each frames, and then the bot won a level"
    fi
done
echo "${#runs[@]} runs of $each frames: $((each * ${#runs[@]})) frames in all, $failed failed"
((failed == 0))
