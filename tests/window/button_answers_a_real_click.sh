#!/usr/bin/env bash
# Usage, under an X server of its own: button_answers_a_real_click.sh SHOWCASE
set -euo pipefail

exec {output}< <(exec "$1")
showcase=$!
trap 'kill "$showcase" 2>/dev/null || true' EXIT

expect() {
    local line=
    read -r -t 60 -u "$output" line || true
    [ "$line" = "$1" ] || { echo "Expected \"$1\", got \"$line\"" >&2; exit 1; }
}

# In pixels from the window's top left.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

expect "shown"
window=$(xdotool search --sync --onlyvisible --name '^Glamora$')
click 180 80
click 170 560
expect "clicked at 170, 80"

# Too wide for a phone: the screen is now 480 pixels wide, between two bars of 160.
xdotool windowsize --sync "$window" 800 640 sleep 1
click 400 560
expect "clicked at 240, 80"

# Hidden, the game waits for events; a signal must still end it in good order.
xdotool windowunmap --sync "$window"
kill -TERM "$showcase"
wait "$showcase"
