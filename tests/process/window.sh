#!/usr/bin/env bash
# Plays the real game in a real window, by keyboard and mouse, from its launch until the first box is shelved; then
# closes it. It sees the game only through its saves. Usage: window.sh BUILD_FOLDER
set -euo pipefail
build=$1
[[ ${TILLBROOK_IN_XVFB:-} ]] || TILLBROOK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 640x360x24" "$0" "$@"
work=$(mktemp -d)
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

"$build/tillbrook" --data "$work" --size 640x360 --seed 1 &
game=$!

fail() {
    echo "FAILED: $1"
    exit 1
}
newest_save() { ls -t "$work"/saves/*.json 2>/dev/null | sed -n 1p || true; }
stamp() { stat -c %y "$(newest_save)" 2>/dev/null || true; }
saved() { jq -r "$1" "$(newest_save)"; }

# Saves by the Space key. Input is handled in order, so all that was sent before has been seen when the file appears.
save() {
    local before=$(stamp) tries
    for ((tries = 0; tries < 2400; tries++)); do
        ((tries % 40)) || xdotool key space
        sleep 0.05
        [[ $(stamp) == "$before" ]] || return 0
        kill -0 $game || fail "the game has stopped"
    done
    fail "Space does not save"
}

# until_true WHAT CONDITION COMMAND...
until_true() {
    local what=$1 condition=$2 tries
    shift 2
    for ((tries = 0; tries < 150; tries++)); do
        save
        [[ $(saved "$condition") == true ]] && return
        "$@"
    done
    fail "could not $what"
}

stride() { xdotool keydown "$1" sleep 0.12 keyup "$1"; }
# turn YAW PITCH, in degrees; 15 pixels make one at the default sensitivity
turn() { xdotool mousemove_relative -- $(jq -rn "[$1, $2] | map(. * 15 | round) | @sh"); }

# The carried box tells where the player is and looks.
readonly box='.Progression.BoxDatas[0].Transform'
readonly yaw="($box.Rotation | atan2(2 * (.w * .y + .x * .z); 1 - 2 * (.x * .x + .y * .y)))"
readonly x="($box.Position.x - 0.6 * ($yaw | sin))" z="($box.Position.z - 0.6 * ($yaw | cos))"
face() { turn "$(saved "atan2($1 - $x; $2 - $z) - $yaw | atan2(sin; cos) * 57.296")" 0; }
step_towards() { face "$1" "$2" && stride w; }
walk_to() { until_true "walk to $1, $2" "hypot($1 - $x; $2 - $z) < 0.5" step_towards "$1" "$2"; }
step_and_click() { stride w && save && xdotool click 1; }

xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name Tillbrook | sed -n 1p)"
save
read -r button_x button_y < <(printf 'wait 3\nui\n' | "$build/tillbrook-playtest" --data "$work/probe" --size 640x360 |
    jq -r '.controls[]? | select(.path | endswith("Continue")).rect | "\(.[0] + .[2] / 2 | round) \(.[1] + .[3] / 2 | round)"')
xdotool mousemove "$button_x" "$button_y" click 1
save && save

# The starter box lies 29 degrees to the right, and appears once the player has walked.
turn 29 65
until_true "walk" '.Onboarding.Step >= 1' stride s
until_true "get the starter box" '.Progression.MysteryBox' true
until_true "pick the box up" '.Onboarding.Step >= 2' step_and_click
turn 0 -65
sleep 1

walk_to -1.5 -1.2
walk_to -1.5 2
walk_to -1.6 5.4
save && face -1.9 7.1
turn 0 18
until_true "shelve the box" '.Onboarding.Step >= 4' xdotool mousedown 1 sleep 0.5 mouseup 1

rm "$work"/saves/*
kill -TERM $game
wait $game || fail "the game did not close cleanly"
(($(saved '[.Progression.DisplayDatas[].DisplaySlots[].Products[]] | add') > 0)) || fail "closing did not save the shelved products"
