-- A shuffle that happens to end with the animal whole shuffles again, so that play starts on a scrambled cube.
local function cube() return find("CubeManager") end
local function logged(text)
  for _, line in ipairs(logs()) do if line.text == text then return true end end
  return false
end

launch { scene = "Animal Puzzle", seed = 7 }  -- whose first two half turns turn the same half
frames(2)
for _ = 1, 3 do tap("Space") end
click(named("Deer")) frames(3)
cube().shuffleCount = 3  -- sets the stage: a shuffle of two half turns, which undo each other on the same half
local before = cube().turnCount
tap("F")
wait_until(function() return cube().turnCount > before and not cube().isShuffling end, 10)
assert(logged("完成してたのでもう一回") and cube().turnCount - before > 2, "a whole animal was not shuffled again")
assert(not cube().isCompleted, "play starts on a whole animal")

-- And play goes on from there.
local turns = cube().turnCount
tap("Up")
wait_until(function() return not cube().isRotating end, 2)
assert(cube().turnCount == turns + 1, "the shuffled cube does not turn")
