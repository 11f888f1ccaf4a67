#!/usr/bin/env bash
# Bad input gives one line that names the cause, and a non-zero exit. Usage: command_line.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# refuses PATTERN COMMAND...
refuses() {
    local pattern=$1
    shift
    if "$@" --data "$work/data" <<<"wait 5" >/dev/null 2>"$work/error"; then
        echo "FAILED: accepted: $*"
        exit 1
    fi
    if [[ $(wc -l <"$work/error") != 1 ]] || ! grep -qE -- "$pattern" "$work/error"; then
        echo "FAILED: expected one line with '$pattern' from: $*"
        cat "$work/error"
        exit 1
    fi
}

refuses "--fly" "$build/tillbrook" --fly
refuses "--size" "$build/tillbrook" --size wide
refuses "no display" "$build/tillbrook"

cp -r "$(dirname "$0")/../../assets" "$work/assets"
sed -i 's/"angleStep": [0-9]*/"angleStep": "steep"/' "$work/assets/tuning/furniture.json"
refuses "furniture.json: angleStep must be a number" "$build/tillbrook-playtest" --assets "$work/assets"
rm "$work/assets/input/actions.json"
refuses "actions.json: cannot be read" "$build/tillbrook-playtest" --assets "$work/assets"
