-- Shuffles each animal, watching which halves turn, and solves it by keys by undoing those turns.
local achieved = require "lib/achieved"

local KEYS = { ["About X"] = "Left", ["About Y"] = "Up", ["About Z"] = "Right" }

local function cube() return find("CubeManager") end
local function text(path) return named(path):get("UIText").text end

local function watch_shuffle()
  local turns, seen = {}, cube().turnCount
  repeat
    frames(1)
    if cube().turnCount ~= seen then
      seen = cube().turnCount
      for name, key_name in pairs(KEYS) do
        if #named(name).children == 4 then turns[#turns + 1] = key_name end
      end
    end
  until not cube().isShuffling
  return turns
end

local function milliseconds(shown)
  local minutes, seconds, thousandths = shown:match("^(%d%d):(%d%d):(%d%d%d)$")
  return (minutes * 60 + seconds) * 1000 + thousandths
end

-- The pause menu stops the clock, and the key that opened it closes it again.
local function pause_for_a_while()
  local before = milliseconds(text("Timer"))
  tap("Escape") wait(3)
  assert(time_scale() == 0, "paused")
  tap("Escape") wait(0.5)
  local after = milliseconds(text("Timer"))
  assert(time_scale() == 1 and after > before and after < before + 1500, "the clock ran while paused")
end

local function solve(mode)
  click(named(mode)) frames(3)
  tap("Up")
  assert(not cube().isRotating, "no turning before the shuffle")
  key("F", true)
  local turns = watch_shuffle()
  key("F", false)
  assert(#turns == 29)
  screenshot(mode .. "_shuffled")
  if mode == "Deer" then pause_for_a_while() end

  for index = #turns, 1, -1 do
    for _ = 1, mode == "Deer" and 1 or 3 do
      tap(turns[index])
      wait_until(function() return not cube().isRotating end, 1)
    end
  end
  assert(cube().isCompleted and named("New Record"))
  wait(1.5) screenshot(mode .. "_solved")
  return text("Timer")
end

launch { scene = "Animal Puzzle" }
frames(2)
for _ = 1, 3 do tap("Space") end
local easy = solve("Deer")
assert(easy:match("^%d%d:%d%d:%d%d%d$") and easy ~= "00:00:000")

-- Changing the mode in the middle of a shuffle leaves a whole animal.
tap("F") wait(1) tap("Escape") frames(2) click(named("Choose Mode")) frames(3)
local impossible = solve("Dog")
assert(achieved("Genius"))

launch { scene = "Animal Puzzle" }
frames(2)
assert(text("Easy/Time") == easy and text("Impossible/Time") == impossible)
