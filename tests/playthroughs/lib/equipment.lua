-- For playthroughs with equipment. A pickup is put at the creature's feet, and taken by input.
local deer = require "lib/deer"

local equipment = {}

equipment.TEN_GUNS = { "assault_rifle", "revolver", "minigun", "pump_shotgun", "carrot_rifle", "pulse_smg", "rail_rifle",
  "heavy_machine_gun", "pulse_rotary", "grenade_launcher" }

function equipment.checker() return deer.hub().DEquipCheckerScript end
function equipment.worn() return table.concat(equipment.checker().CurrentEquipTypes, " ") end

-- Earns the pieces that are locked at first.
function equipment.unlock_all()
  for _, achievement in ipairs { "Dunkleosteus", "_13th_Deer" } do find("SteamAchievements"):Unlock(achievement) end
  for _, key in ipairs { "DLCUnlock_Koala", "DLCUnlock_Koala_Holo" } do find("SaveDataManager"):Save(key, true) end
end

-- Gives its DEquipType.
function equipment.take(file)
  local here = deer.hub().DPosition
  local pickup = spawn("prefabs/pickups/" .. file, { x = here.x, y = here.y + 0.3, z = here.z })
  local type = wait_until(function()
    local offered = equipment.checker().CurrentEquipType
    return offered ~= "Other" and offered
  end, 1)
  tap("F")
  frames(1)
  assert(not alive(pickup), file .. " was not taken")
  return type
end

function equipment.take_all(files)
  for _, file in ipairs(files) do equipment.take(file) end
end

function equipment.hold(name, seconds)
  key(name, true)
  wait(seconds)
  key(name, false)
  frames(2)
end

return equipment
