-- The gatling gun brings the dolphins and the chain saw the tornado; both are shot down, and the music follows.
local deer, extras = require "lib/deer", require "lib/extras"

extras.launch()
local root, status = find("DLCParent"), deer.hub().DStatusScript
local function music() return tostring(find("BGMManager").BGM_Normal) end
local calm = music()

local function shoot(target, done, seconds)
  key("R", true)
  wait_until(function()
    if not done() then deer.aim_at(target()) end
    return done()
  end, seconds)
  key("R", false)
end

extras.achieve("_13th_Deer")
extras.achieve("Dunkleosteus")
extras.take("DLC_GatlingGun")
local one_battle, health = music(), status.HP
assert(root.dolphinActive and one_battle ~= calm and #extras.enemies("DLC_Dolphin") == 3)
deer.look(-90)
wait_until(function() return status.HP < health end, 15)
screenshot("dolphins")

extras.take("DLC_Chainsaw")
assert(root.tornadeActive and music() ~= one_battle and music() ~= calm, "two battles have their own track")
deer.hub().IsNoDamage = true
deer.place(126, 40, 190)
wait(7)
assert(#extras.enemies("DLC_Penguin") > 0 and #extras.enemies("DLC_Shark") > 0)
deer.look(190, -12) wait(0.3)
screenshot("tornado")

shoot(function() return find("DolphinPosition").object.position end, function() return not root.dolphinActive end, 40)
assert(#extras.enemies("DLC_Dolphin") == 0 and music() == one_battle)

local funnel = find("Tornado").object
deer.hub().IsNoDamage = false
deer.place(funnel.position.x + 6, funnel.position.z, -90)
key("W", true)
wait_until(function()
  deer.look(deer.bearing(funnel.position))
  return deer.hub().DPosition.y > 6
end, 8)
key("W", false)
deer.hub().IsNoDamage = true
wait_until(deer.is_standing, 20)

deer.place(126, funnel.position.z + 12, 180)
shoot(function() return { x = funnel.position.x, y = 3, z = funnel.position.z } end, function() return not root.tornadeActive end, 40)
wait(0.8)
screenshot("won")
assert(music() == calm and named("Storm") and not find("Tornado"))
