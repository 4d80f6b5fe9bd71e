-- Each piece is picked up, does its own thing, and is dropped again.
local deer, equipment = require "lib/deer", require "lib/equipment"

launch { scene = "Range" }
wait(2.2)
equipment.unlock_all()
local butt, status = find("ObjectHasHealthBar"), find("DStatus")

local function hurts_butt(use)
  return function()
    butt.HP = 100  -- sets the stage: a whole target
    use()
    wait_until(function() return butt.HP < 100 end, 3)
  end
end

local shoots = hurts_butt(function() equipment.hold("R", 0.3) end)

local function height_of(jump)
  local top = 0
  jump(function() top = math.max(top, deer.position().y) end)
  wait_until(function()
    top = math.max(top, deer.position().y)
    return deer.position().y < 0.1 and deer.is_standing()
  end, 15)
  return top
end
local function hop() return height_of(function() tap("Space") wait(0.3) end) end
local function held_jump() return height_of(function() equipment.hold("Space", 2) end) end

local function sprint()
  deer.place(0, 0, 180)
  equipment.hold("W", 2)
  return deer.distance({ x = 0, y = 0, z = 0 })
end

local function is_hurt_by_a_sheep()
  status.DeerHP = 100
  local sheep = spawn("prefabs/enemies/sheep", { x = 0, y = 0, z = 1.6 })
  local hit = pcall(wait_until, function() return status.DeerHP < 100 end, 4)
  destroy(sheep)
  return hit
end

local function music() return find("BGMManager").object:get("AudioSource").clip or "" end

local plain = { hop = hop(), sprint = sprint() }

local EFFECTS = {
  chain_saw = hurts_butt(function()
    deer.place(0, 10.4, 0)
    key("R", true) wait(0.3)
    assert(find("ChainSaw_Controller").is_cutting)
    key("R", false)
  end),
  sushi_roller = function()
    butt.HP = 100  -- sets the stage: a whole target
    deer.place(0, 8, 0)
    equipment.hold("R", 0.6)
    wait(1.5)
    assert(#all("SushiBomb") == 2 and butt.HP == 100, "it waits to be set off")
    tap("Down")
    assert(#all("SushiBomb") == 1 and butt.HP < 100)
    click(named "SushiExplodeButton") frames(2)
    assert(#all("SushiBomb") == 0)
  end,
  barbell = function()
    butt.HP = 150  -- sets the stage
    deer.place(0, 10.4, 0)
    equipment.hold("R", 0.2)
    assert(math.abs(butt.HP - 50) < 1, "a butt should deal a million")
  end,
  halo = function() assert(not is_hurt_by_a_sheep()) end,
  boots = function() assert(sprint() > 1.7 * plain.sprint) end,
  leg_jets = function() assert(hop() > 4 * plain.hop and find("DEquip_LA").lastTime > 0) end,
  flight_unit = function() assert(held_jump() > 4 * plain.hop) end,
  jukebox = function() assert(music():find("juke")) end,
}
for _, file in ipairs {
  "hand_cannon", "revolver", "assault_rifle", "submachine_gun", "minigun", "pump_shotgun", "rocket_launcher", "grenade_sling",
  "carrot_rifle", "fish", "festival_dragon", "firecrackers", "plasma_pistol", "grenade_launcher", "pulse_rotary", "scatter_gun",
  "lightning_gun", "rail_rifle", "pulse_smg", "heavy_machine_gun", "energy_cannon", "golden_gun", "gatling_gun", "koala",
  "holo_koala", "rocket_pods",
} do EFFECTS[file] = shoots end

local files = {}
for file in pairs(EFFECTS) do files[#files + 1] = file end
table.sort(files)
assert(#files == 34)

for _, file in ipairs(files) do
  deer.place(0, 2, 0)
  local type = equipment.take(file)
  assert(equipment.worn() == type and named(type), file)
  local ok, why = pcall(EFFECTS[file])
  assert(ok, file .. ": " .. tostring(why))

  equipment.hold("F", 1.1)
  assert(equipment.worn() == "" and not named(type) and named("Antlers"), file .. " stayed on")
  local dropped = assert(find("DEquipChanger"), file)
  assert(dropped.EquipType == type)
  destroy(dropped.object.parent)
  wait_until(function() return not find("Projectile") and not find("Grenade") and not find("BeamShot") end, 4)
end

deer.place(0, 0, 0)
assert(math.abs(hop() - plain.hop) < 0.2 and math.abs(sprint() - plain.sprint) < 1 and not deer.hub().IsMaxPower)
deer.place(0, 0, 0)
assert(is_hurt_by_a_sheep() and not music():find("juke"))
assert(find("SteamAchievements"):IsUnlocked("Deer_hunting"), "thirty pieces taken are worth an achievement")
