# With its data folder read-only, the real game says once for each file that it cannot save, plays on
# into the City, and leaves the files as they were: the next start finds the progress of the one before.
# Root ignores file modes, so the folder is made read-only by a mount that only this test sees.
set -u
playtest=$(dirname "$1")/playtest
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export PLAYTHROUGHS=$(dirname "$(readlink -f "$0")")/../playthroughs
mkdir "$folder/data"

# The script in "$folder/$1.lua", from standard input, with the playthroughs' helpers at hand.
script() {
  { echo 'package.path = os.getenv("PLAYTHROUGHS") .. "/?.lua;" .. package.path'; cat; } >"$folder/$1.lua"
}

script first <<'LUA'
local edit, title = require "lib/character_edit", require "lib/title"
title.launch()
title.click("Start")
edit.arrive("Character Edit")
edit.make_somebody(edit.mouse)
edit.mouse("Save And Go")
wait_until(function() return named "Question" end, 30)
edit.mouse("Yes")
edit.arrive("City")
quit()
LUA

script read_only <<'LUA'
local deer, edit, title = require "lib/deer", require "lib/character_edit", require "lib/title"
expect_error("cannot write")
title.launch()
title.click("Open Settings")
title.click("Rows/CameraInverse_X")
tap("Escape") frames(2)
title.click("Start")
edit.arrive("City")
local from = deer.position()
key("W", true) wait(3) key("W", false)
assert(deer.distance(from) > 3, "the deer did not walk")
screenshot("city")
quit()

local failed = {}
for _, line in ipairs(logs()) do
  if line.level == "error" then
    assert(line.text:find("Read-only file system", 1, true) and line.text:find("The game plays on", 1, true), line.text)
    local file = line.text:match("cannot write .*/([^/:]+):")
    assert(not failed[file], "said twice: " .. line.text)
    failed[file] = true
  end
end
assert(failed["save.json"] and failed["values.json"], "no error for each file")
LUA

script after <<'LUA'
local edit, title = require "lib/character_edit", require "lib/title"
title.launch()
assert(not find("SettingsManager").DSettings.CameraInverse_X, "a change from the read-only run was kept")
title.click("Start")
edit.arrive("City")
LUA

"$playtest" "$folder/first.lua" --data-dir "$folder/data" --out "$folder/out" || exit 1
sums() { (cd "$folder/data" && sha256sum -- *); }
before=$(sums)

unshare --mount --propagation private true 2>/dev/null || { echo "no mount table of one's own here"; exit 77; }
# Runs a command with the data folder read-only. Its process becomes the command's, so that it can be stopped.
read_only() {
  exec unshare --mount --propagation private bash -c \
    'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$folder/data" "$@"
}

(read_only "$playtest" "$folder/read_only.lua" --data-dir "$folder/data" --out "${BRAMBOK_SHOTS:-$folder/out}") ||
  exit 1

# The game's own program says it at its start, where the boot container saves the version, and plays on.
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0
(read_only "$1" --data-dir "$folder/data" --size 160x90 --verbose 2>"$folder/log") &
game=$!
trap 'kill $game 2>/dev/null; rm -rf "$folder"' EXIT
deadline=$((SECONDS + 120))
until grep -qs StartTitle "$folder/log" || ((SECONDS > deadline)) || ! kill -0 $game 2>/dev/null; do sleep 0.2; done
kill $game 2>/dev/null
wait $game
grep -q StartTitle "$folder/log" && grep -q 'save.json: Read-only file system. The game plays on' "$folder/log" ||
  { cat "$folder/log"; exit 1; }

[ "$(sums)" = "$before" ] || { echo "the files changed:"; echo "$before"; sums; exit 1; }

"$playtest" "$folder/after.lua" --data-dir "$folder/data" --out "$folder/out" || exit 1
