# On a real display the game answers keys and clicks, follows a resize, and remembers its mode.
# Without a display it says so in one line.
set -u
game=$1
folder=$(mktemp -d)
server='' player=''
trap 'kill $player $server 2>/dev/null; wait; rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export BRAMBOK_EXTRA_CONTENT=$(dirname "$game")/../test_content ALSOFT_DRIVERS=null LP_NUM_THREADS=2

fail() {
  echo "$1"
  cat "$folder/log"
  exit 1
}

# A busy machine may take its time.
eventually() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $1"
    sleep 0.1
  done
}

logged() { (($(grep -c "$1" "$folder/log") >= ${2:-1})); }
find_window() { window=$(xdotool search --onlyvisible --name '^Brambok$' 2>/dev/null); }
measures() { find_window && xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: $1"; }

start() {
  : >"$folder/log"
  "$game" --data-dir "$folder/data" --scene Window --verbose "$@" 2>>"$folder/log" &
  player=$!
  eventually "the scene" logged "Load Settings"
  eventually "the window" find_window
}

stop() {
  kill "$player"
  wait "$player" || fail "the game did not quit cleanly"
  player=''
}

# A machine with a screen of its own could be drawn on without any display server.
if [ ! -d /dev/dri ]; then
  timeout 60 "$game" --data-dir "$folder/data" 2>"$folder/log" && fail "it ran without a display"
  logged "cannot open a display" && (($(wc -l <"$folder/log") == 1)) || fail "no display should give one line"
fi

Xvfb -displayfd 3 -screen 0 800x450x24 -noreset 3>"$folder/display" 2>/dev/null &
server=$!
eventually "the display" test -s "$folder/display"
export DISPLAY=:$(cat "$folder/display")

start --size 320x180
eventually "a window of the size asked for" measures 320x180
xdotool windowmove "$window" 0 0 windowfocus --sync "$window" mousemove --window "$window" 25 10 click 1
eventually "the click" logged "^Change$"
xdotool key space
eventually "the key" logged "^Change$" 2
# This point is on the button only once the UI has grown with the window.
xdotool windowsize --sync "$window" 640 360
click_far() { xdotool mousemove --window "$window" 85 32 click 1 && logged "^Change$" 3; }
eventually "a click after the resize" click_far
stop

start
eventually "a first start that fills the screen" measures 800x450
stop
sed -i -E 's/("WindowFullScreen": *)"1"/\1"0"/; s/"1280"/"400"/; s/"720"/"300"/' $(grep -l WindowFullScreen "$folder"/data/*)
start
eventually "the remembered window" measures 400x300
stop
