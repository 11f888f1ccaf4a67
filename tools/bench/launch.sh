#!/usr/bin/env bash
# Prints the seconds from the launch of the real window on a save until the store is playable: until Space, pressed
# every 20 ms, first saves. Usage: launch.sh BUILD_FOLDER SAVE_FILE
set -euo pipefail
build=$1 save=$2
[[ ${TILLBROOK_IN_XVFB:-} ]] || TILLBROOK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
work=$(mktemp -d)
game= # set once the game runs, so that an early exit still removes the folder
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
mkdir "$work/saves"
cp "$save" "$work/saves/01-01-2025-12-00-00.json"

start=$EPOCHREALTIME
"$build/tillbrook" --data "$work" --size 1280x720 --seed 1 >/dev/null &
game=$!
window=
for ((tries = 0; tries < 1000; tries++)); do
    if [[ -z $window ]]; then
        window=$(xdotool search --onlyvisible --name Tillbrook 2>/dev/null | sed -n 1p || true)
        [[ $window ]] && xdotool windowfocus "$window"
    fi
    [[ $window ]] && xdotool key space
    sleep 0.02
    if (($(ls "$work/saves" | wc -l) > 1)); then
        awk -v now="$EPOCHREALTIME" -v start="$start" 'BEGIN { printf "%.2f\n", now - start }'
        kill -TERM $game
        wait $game
        exit 0
    fi
    kill -0 $game || { echo "The game has stopped" >&2; exit 1; }
done
echo "Space did not save within 20 s" >&2
exit 1
