-- While the mode choice shows over a shuffled cube, the turn keys walk its buttons and turn nothing.
local function cube() return find("CubeManager") end

launch { scene = "Animal Puzzle" }
frames(2)
for _ = 1, 3 do tap("Space") end
click(named("Deer")) frames(3)
tap("F")
wait_until(function() return not cube().isShuffling end, 10)
local turns = cube().turnCount

tap("Escape") frames(2)
click(named("Choose Mode")) frames(3)
assert(named("Modes"), "the mode choice shows")
for _, name in ipairs { "W", "A", "D", "Up", "Down", "Left", "Right" } do
  tap(name)
  frames(2)
end
assert(not cube().isRotating and cube().turnCount == turns, "the cube turned behind the mode choice")
