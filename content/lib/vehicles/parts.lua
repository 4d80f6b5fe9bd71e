-- Pieces that everything ridable needs, wheeled or not.
local parts = {}

local REACH = 1.3

-- The trigger in which the creature may board a thing of that size.
function parts.boarding(size, center)
  return object "Ride Trigger" {
    tag = "RideTrigger", layer = "Boarding",
    BoxCollider { size = { size[1] + 2 * REACH, size[2] + 2 * REACH, size[3] + 2 * REACH }, center = center, isTrigger = true },
  }
end

-- The trigger that hurts what a thing of that size runs into. It reaches ahead, to break what it can before the crash,
-- and `bow` metres further for what stands out ahead of that size.
function parts.ram(size, center, attack, bow)
  bow = bow or 0
  return object "Ram" {
    layer = "Sensor", DHitColliderSpecial { dAttackType = attack },
    BoxCollider { size = { size[1] + 0.7, size[2], size[3] + 1.4 + bow }, center = { center[1], center[2], center[3] + 0.4 + bow / 2 }, isTrigger = true },
  }
end

return parts
