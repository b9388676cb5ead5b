#!/usr/bin/env bash
# kill_runs.sh BUILD_FOLDER ROUNDS [SEED]
# Plays on one save, and kills the game (SIGKILL) at a random moment of each round: in a level, at its rewards, or in
# the shop, where the bot buys the dearest offer it can pay for. Each next run must find a whole frame of the one before,
# with no coins taken for nothing, and play on from it. Whatever moment a kill falls on, the verdict is the same.
set -euo pipefail
build=$1
rounds=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/save
journal=$work/journal
export ALSOFT_DRIVERS=null

# A beginner, two levels before the first shop.
"$build/playtest" --data "$data" - >/dev/null <<<'start-at 1 1'

whole=0 flying=0
for ((round = 1; round <= rounds; round++)); do
    rm -f "$journal"
    # With coins enough for the bot to buy at each roulette.
    "$build/playtest" --data "$data" --journal "$journal" --seed "$round" - >"$work/play.log" 2>&1 <<'END' &
pref kCoins int 1500
launch
autoplay levels 40
END
    game=$!
    # Loading takes about a second, and each level a few.
    sleep "$((RANDOM % 8)).$((RANDOM % 10))"
    kill -KILL "$game" 2>/dev/null || true
    code=0
    { wait "$game"; } 2>/dev/null || code=$?
    if ((code != 137)); then
        echo "round $round: the game ended by itself, with $code, before the kill:"
        tail -20 "$work/play.log"
        exit 1
    fi

    if ! "$build/playtest" --data "$data" - >"$work/check.log" 2>&1 <<END; then
expect paid-for $journal
print journal $journal
launch
autoplay levels 1
END
        echo "round $round: the next run did not play on from the save:"
        cat "$work/check.log"
        exit 1
    fi
    report=$(grep '"frames"' "$work/check.log")
    [[ $report == *'"whole":true'* ]] && ((++whole))
    [[ $report == *'"flying":0'* ]] || ((++flying))
    echo "round $round: $report"
done
echo "$rounds kills: the save was the last frame written $whole times, and a bought card was in flight $flying times"
