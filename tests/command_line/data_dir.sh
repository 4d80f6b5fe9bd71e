# The player's files go only where the player says: an empty name is refused, and a relative one is
# taken from where the game was started.
set -u
game=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

if output=$(timeout 60 "$game" --data-dir "" 2>&1) || [[ $output != *"--data-dir: the data folder needs a name"* ]]; then
  echo "brambok --data-dir '' should fail with a clear message"$'\n'"$output"
  exit 1
fi

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0
mkdir "$folder/here"
(cd "$folder/here" && exec "$game" --data-dir mine --size 160x90 2>"$folder/log") &
running=$!
trap 'kill $running 2>/dev/null; rm -rf "$folder"' EXIT
# The boot container saves at once.
deadline=$((SECONDS + 120))
until [ -e "$folder/here/mine/save.json" ] || ((SECONDS > deadline)) || ! kill -0 $running 2>/dev/null; do
  sleep 0.2
done
kill $running 2>/dev/null
wait $running
[ -e "$folder/here/mine/save.json" ] || { echo "no save in the folder named"; cat "$folder/log"; exit 1; }
