-- Each billboard shows one poster, and some of the quay's loose cargo is away; the salute cannons on the quay fire by themselves and roll back at each
-- shot; the fountain splashes when the deer jumps in; the lighthouse's beams sweep the sea by night, and go
-- out when it falls.
local deer = require "lib/deer"

launch { scene = "City", seed = 3 }
named("Traffic").active = false
find("ThrillManager").maxLevel = "E"
wait(1)

local posters = 0
for _, poster in ipairs(all("MeshRenderer")) do
  if poster.object.name:match("^Poster") then posters = posters + 1 end
end
assert(posters == #all("RandomSkinnedMesh"), "a billboard shows other than one poster")
local cargo, present = named("Cargo").children, 0
for _, piece in ipairs(cargo) do present = present + (piece.active and 1 or 0) end
assert(present > 0 and present < #cargo, "the quay has all of its cargo, or none")

local cannon = find("WeaponAttack").object
local before = cannon.position
deer.place(before.x + 6, before.z + 7, 215)
wait(4)
assert(cannon.position.z < before.z - 0.05, "the cannon did not recoil")
assert(math.abs(cannon.position.x - before.x) < 0.05, "the cannon slewed sideways")
screenshot("salute_cannon")

local fountain = named("Fountain").position
local function splashed()
  for _, spray in ipairs(all("ParticleSystem")) do
    if spray.object.name == "Splash" and not spray.object.parent and deer.distance(spray.object.position, fountain) < 3 then return true end
  end
end
deer.place(fountain.x + 6, fountain.z, -90)
wait(0.5)
assert(not splashed())
key("W", true)
wait(0.45)
tap("Space")
wait_until(splashed, 2)
key("W", false)

find("TimeManager"):ChangeTime(22, 0)
deer.place(-60, -150, 262)
local beams = named("Beams")
local heading = beams.rotation.y
wait(2)
assert(beams.active and beams.rotation.y ~= heading, "the beams do not sweep")
screenshot("lighthouse_night")
beams.parent:get("ObejctHasHealthBarDestroyer"):GetDamage(1000)  -- sets the stage: the lighthouse falls
wait(0.5)
assert(not beams.active, "the beams outlived the lighthouse")
