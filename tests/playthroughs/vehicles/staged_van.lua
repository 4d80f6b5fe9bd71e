-- A van with places of its own: the driven van comes out at its spawn point while its passenger is limp, and at its
-- second one while the passenger sits stiff; when it is left, the parked van takes the driven one's get-off point,
-- with its mirror put straight.
local deer, driving = require "lib/deer", require "lib/driving"

local function child(object, name)
  for _, each in ipairs(object.children) do if each.name == name then return each end end
end
local function near(a, b) return deer.distance(a, b) < 0.2 end

launch { scene = "Proving Ground" }
wait(1)
local van = spawn("prefabs/staged_van", { x = 0, y = 0.5, z = 0 })
local spawn_at, aside, mirror = child(van, "Spawn").position, child(van, "Spawn Aside").position, child(van, "Mirror")
local puppet = child(child(van, "Passenger"), "Puppet"):get("Puppet")
local mirror_at = mirror.position
deer.place(2.5, 0, 0)

local driven = driving.board().object
assert(near(driven.position, spawn_at), "the driven van did not come out at the spawn point")
-- Sets the stage: a place to leave it by, and a knock to the parked van's mirror meanwhile.
local get_off = spawn("prefabs/warp_zone", { x = driven.position.x + 3, y = 0.5, z = driven.position.z })
get_off:get("BoxCollider").enabled = false
driven:get("DVehicleController").GetOffPosition = get_off
mirror.position = { x = mirror_at.x, y = mirror_at.y - 1, z = mirror_at.z }
driving.get_off()
assert(near(van.position, get_off.position), "the parked van was not put at the get-off point")
local put = van.position
assert(near(mirror.position, { x = put.x + mirror_at.x, y = put.y + mirror_at.y - 0.5, z = put.z + mirror_at.z }), "the mirror was not put straight")

-- Sets the stage: the passenger sits stiff.
puppet.enabled = false
wait(1)
deer.place(van.position.x + 2.5, van.position.z, 0)
driven = driving.board().object
assert(near(driven.position, { x = van.position.x + aside.x, y = driven.position.y, z = van.position.z + aside.z }),
  "the driven van did not come out at the second spawn point")
driving.get_off()
