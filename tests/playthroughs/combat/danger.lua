-- What can kill the deer says so before it lands, where a player who is looking the other way still hears it: the
-- koala's wake and its beams' hum, and an ordinary blow's wind-up, come from the attacker's side.
local deer = require "lib/deer"

-- A sound of the shared pool that plays within `within` metres of `point`.
local function heard_from(point, within)
  for _, source in ipairs(find("SoundManager").pool) do
    if source.isPlaying and deer.distance(source.object.position, point) < within then return true end
  end
  return false
end

launch { scene = "City", seed = 5 }
local status = find("DStatus")

-- The deer butts the dozing koala, then turns its back on it and walks off.
local koala = named("Koala")
local at = koala.position
local graph = koala:get("StateGraph")
deer.place(at.x + 8, at.z + 8, 0)
wait(0.3)
deer.look(deer.bearing(at))
key("R", true)
deer.run_to(at, 3, 3)
wait_until(function() return graph.state ~= "Doze" end, 6)
key("R", false)
deer.look(deer.bearing(at) + 180)
key("W", true)
wait(0.4)
key("W", false)
-- It wakes with a growl from where it sits, before either beam is lit.
local woke = wait_until(function() return heard_from(at, 6) end, 2)
assert(woke and not find("BeamShot"), "the koala woke without a sound from its side")
strip("koala_from_behind", 6, 0.5)
assert(#all("BeamShot") == 2)
local hum = koala:get("AudioSource")
assert(hum.isPlaying and hum.spatialBlend > 0.5, "the beams hum from nowhere")
deer.hub().IsNoDamage = true

-- A sheep that comes up behind the deer shouts from behind it before its baton lands.
for _, enemy in ipairs(all("EnemyController")) do destroy(enemy.object) end
deer.place(30, 0, 90)
wait(0.5)
deer.hub().IsNoDamage = false
status.DeerHP = 100
local sheep = spawn("prefabs/enemies/sheep", { x = 26, y = 0, z = 0 })
sheep:get("EnemyController"):GetDamage(0)  -- stage: it is roused, and comes for the deer
local shouted = wait_until(function() return heard_from(sheep.position, 3) and status.DeerHP end, 8)
assert(shouted == 100, "the blow landed before its shout")
wait_until(function() return status.DeerHP < 100 end, 6)
