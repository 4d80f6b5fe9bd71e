# The desktop game starts its publisher's services without opening a network socket or loading Java. Its log goes
# whole to the data folder, and only its warnings and errors to the terminal.
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0

strace -f -o "$folder/calls" -e trace=socket,openat \
  bash -c 'echo $$ >"$0"; exec "$@"' "$folder/pid" "$game" --data-dir "$folder/data" --size 160x90 2>"$folder/log" &
deadline=$((SECONDS + 120))
until grep -qs StartTitle "$folder/data/log.txt" || ((SECONDS > deadline)) || ! jobs -r | grep -q .; do sleep 0.2; done
kill "$(cat "$folder/pid")"
wait

grep -q "GameAdManager RequestAds" "$folder/data/log.txt" && grep -q TenjinConf "$folder/calls" ||
  { cat "$folder/log" "$folder/data/log.txt"; exit 1; }
! grep -q "GameAdManager RequestAds" "$folder/log" || { echo "the terminal showed more than warnings and errors"; exit 1; }

# Asked for, the terminal shows the whole log.
BRAMBOK_VERBOSE=1 "$game" --data-dir "$folder/data" --size 160x90 2>"$folder/verbose" &
deadline=$((SECONDS + 120))
until grep -qs StartTitle "$folder/verbose" || ((SECONDS > deadline)) || ! jobs -r | grep -q .; do sleep 0.2; done
kill %% 2>/dev/null
wait
grep -q "GameAdManager RequestAds" "$folder/verbose" || { cat "$folder/verbose"; exit 1; }

# The window library asks this machine's own services about pads and the desktop. Those reach no network.
! grep -E 'socket\(|libjvm' "$folder/calls" | grep -vE 'AF_UNIX|NETLINK_KOBJECT_UEVENT'

