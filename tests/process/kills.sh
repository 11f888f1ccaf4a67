#!/usr/bin/env bash
# Kills the game at random moments while it saves over and over. Every relaunch must hold a whole save that is no older
# than the last one that was completed. Usage: kills.sh BUILD_FOLDER [ROUNDS]
set -euo pipefail
playtest=$1/tillbrook-playtest
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The day's clock only runs forwards, so it tells the saves apart.
summary='select(.state).state | "\(.Progression.CurrentTime) \(keys | length) \(.Progression.DisplayDatas | length)"'

for ((round = 1; round <= rounds; round++)); do
    if ((round % 20 == 1)); then # well before the day can end
        rm -rf "$work/data"
        mkdir -p "$work/data/saves"
        cp "$(dirname "$0")/../fixtures/full_store.json" "$work/data/saves/01-01-2025-12-00-00.json"
    fi
    : >"$work/answers"
    "$playtest" --data "$work/data" --seed "$round" >"$work/answers" < <(echo "wait 3"; yes $'state\nkey Space') &
    game=$!
    until (($(wc -l <"$work/answers") >= 3)); do
        kill -0 "$game"
        sleep 0.01
    done
    sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    # Answers alternate after the first: a state, then the save that followed it.
    completed=$((($(wc -l <"$work/answers") - 1) / 2 * 2))
    read -r saved_time _ displays < <(sed -n "${completed}p" "$work/answers" | jq -r "$summary")
    newest=$(ls -t "$work"/data/saves/*.json | sed -n 1p)
    file_time=$(jq .Progression.CurrentTime "$newest")
    printf 'wait 3\nstate\n' | "$playtest" --data "$work/data" >"$work/relaunch"
    read -r time keys loaded_displays < <(jq -r "$summary" "$work/relaunch")

    if [[ $keys != 7 || $loaded_displays != "$displays" ]] || ! jq -en "$time >= $file_time and $file_time >= $saved_time" >/dev/null; then
        echo "FAILED in round $round: saved at $saved_time, the file holds $file_time, loaded $time with $keys keys and $loaded_displays displays"
        exit 1
    fi
done
echo "$rounds kills survived"
