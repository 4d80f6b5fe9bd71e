-- The gatling gun brings the dolphins and the chain saw the tornado; both are shot down, and the music follows.
local deer, equipment, extras = require "lib/deer", require "lib/equipment", require "lib/extras"

extras.launch()
local root, status = find("DLCParent"), find("DStatus")
local function music() return tostring(find("BGMManager").BGM_Normal) end
local calm = music()

local function above(object, metres) return { x = object.position.x, y = object.position.y + metres, z = object.position.z } end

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
local one_battle, health = music(), status.DeerHP
assert(root.dolphinActive and one_battle ~= calm and #extras.enemies("DLC_Dolphin") == 3)
deer.look(-90)
wait_until(function() return status.DeerHP < health end, 15)
screenshot("dolphins")

extras.take("DLC_Chainsaw")
assert(root.tornadeActive and music() ~= one_battle and music() ~= calm, "two battles have their own track")
deer.hub().IsNoDamage = true
deer.place(126, 48, 190)
wait(9)
assert(#extras.enemies("DLC_Penguin") > 0 and #extras.enemies("DLC_Shark") > 0)
deer.look(190, -8) wait(0.3)
screenshot("tornado")

local shark = table.remove(extras.enemies("DLC_Shark"))
shoot(function() return shark.object.position end, function() return not alive(shark) end, 20)
shoot(function() return above(find("DolphinPosition").object, 1.6) end, function() return not root.dolphinActive end, 40)
assert(#extras.enemies("DLC_Dolphin") == 0 and music() == one_battle)

local funnel = find("Tornado").object
extras.thrown_by_the_funnel()
wait_until(function() return deer.hub().DPosition.y < 1 end, 15)
tap("Space")
wait_until(deer.is_standing, 5)

deer.place(126, funnel.position.z + 12, 180)
shoot(function() return above(funnel, 3) end, function() return not root.tornadeActive end, 40)
wait(0.8)
screenshot("won")
assert(music() == calm and named("Storm") and not find("Tornado"))

-- A battle that has been won stays won: its weapon, dropped and taken again, brings back neither it nor its music.
equipment.hold("F", 2.1)
assert(equipment.worn() == "", equipment.worn())
local won = { DLC_GatlingGun = true, DLC_Chainsaw = true }
for _, dropped in ipairs(all("DEquipChanger")) do
  if won[dropped.EquipType] then
    local at = dropped.object.position
    deer.place(at.x, at.z, 0)
    wait_until(function() return equipment.checker().CurrentEquipType == dropped.EquipType end, 2)
    tap("F") wait(1)
  end
end
assert(equipment.worn():find("DLC_GatlingGun") and equipment.worn():find("DLC_Chainsaw"), equipment.worn())
wait(1)
assert(not root.dolphinActive and not root.tornadeActive and music() == calm, "music over a battle that is over")
