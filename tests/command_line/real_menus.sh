#!/usr/bin/env bash
# In a real window, a click opens the pause menu and keys lead from there to the settings.
set -euo pipefail
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 640x360x24' bash "$0" "$@"

game=$1
folder=$(mktemp -d)
BRAMBOK_EXTRA_CONTENT=$(dirname "$game")/../test_content SDL_VIDEODRIVER=x11 \
  "$game" --scene Menus --size 640x360 --data-dir "$folder" --verbose >"$folder/log" 2>&1 &
pid=$!
trap 'kill $pid; wait $pid || true; rm -rf "$folder"' EXIT

await() {
  for _ in $(seq 300); do
    grep -q "$1" "$folder/log" && return
    sleep 0.1
  done
  echo "never logged: $1"
  cat "$folder/log"
  exit 1
}

await 'Refresh resolution'
window=$(xdotool search --sync --onlyvisible --name Brambok)
xdotool windowfocus --sync "$window" mousemove --window "$window" 517 25 sleep 0.3 click 1
await 'ControllerDropDown KEYBOARD'
xdotool key Down sleep 0.5 key space
await ApplySettings_GUI
xdotool key space
await 'Save Settings'
