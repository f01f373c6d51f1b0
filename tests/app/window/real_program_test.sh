#!/usr/bin/env bash
# Starts the built program from a scratch folder on a virtual display, waits for its main
# window, checks the title and that the data folder was made beside the program, then ends
# it. Exit 77 (skipped) when the display tools are missing.
set -u

if [ "${1:-}" = "--on-display" ]; then
    program=$2
    env -u QT_QPA_PLATFORM "$program" >/dev/null 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 150); do
        window=$(xdotool search --name '^青禾算盘V1\.8$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    status=0
    if [ -z "$window" ]; then
        echo "no window titled 青禾算盘V1.8 appeared"
        status=1
    else
        title=$(xdotool getwindowname "$window")
        if [ "$title" != "青禾算盘V1.8" ]; then
            echo "window title is '$title'"
            status=1
        fi
        if [ ! -d "$(dirname "$program")/data" ]; then
            echo "the data folder was not made beside the program"
            status=1
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit "$status"
fi

program=${1:?usage: real_program_test.sh PROGRAM}
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -x "$program" ] || { echo "program not built: $program"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/"
xvfb-run -a -s "-screen 0 1024x800x24" \
    bash "$0" --on-display "$scratch/$(basename "$program")"
