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

-- Every other achievement has been earned by now: this ending's is the last, and completes the set.
local OTHERS = { "Self_sacrifice", "_13th_Deer", "Like_a_Truck", "Dunkleosteus", "Town_Musicians_of_Bremen", "Big_Time_Monkey",
  "Deer_hunting", "Counting_Sheep", "Dead_or_Deer", "God_Disguised_as_a_Cow", "Kept_You_Waiting", "Rhinosaber", "The_Divine_Move",
  "Genius", "_100_BEEF" }

assert(start_and_skip().time < 2, "an ending that was never seen was skipped")
local achievements = find("SteamAchievements")
for _, name in ipairs(OTHERS) do achievements:Unlock(name) end
assert(not achievements:IsUnlocked("I_am_Brambok"), "the set was complete without this ending")
await_credits(46)
assert(achievements:IsUnlocked("I_am_Brambok") and named("All Done Popup"), "the last achievement did not complete the set")
wait(1)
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
