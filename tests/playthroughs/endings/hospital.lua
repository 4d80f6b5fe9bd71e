-- The hospital ending reaches its credits, and can be skipped only once it has been seen.

local function start_and_skip()
  launch { scene = "Hospital" }
  wait(1)
  assert(time_scale() == 0)
  tap("Escape")
  return find("Hospital").ending
end

local function await_credits(seconds)
  wait_until(function() return named("End Buttons") end, seconds)
  assert(find("SteamAchievements"):IsUnlocked("The_Trudeer_Show") and find("CreditScroller2").isStarted)
end

assert(start_and_skip().time < 2, "an ending that was never seen was skipped")
await_credits(46)
screenshot("credits")
tap("Escape")
assert(time_scale() == 1 and not find("Hospital").isTimelinePlaying)
quit()

local ending = start_and_skip()
assert(ending.time > 38.33 and ending.time < 38.5, "an ending that was seen could not be skipped")
wait(2)
tap("Escape")
assert(ending.time > 40, "a second skip went back")
await_credits(7)
quit()

launch { scene = "Hospital" }
wait(3)
focus(false)
focus(true)
await_credits(2.5)
assert(time_scale() == 1)
