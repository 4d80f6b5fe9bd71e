-- The physics layers. The game's code counts on the numbers of Default, Civil, Slender, the two hit colliders,
-- Ladder, ClimbBlocker and Ground.
local layers = {
  names = {
    Default = 0,           -- buildings, props, anything solid
    Civil = 1,             -- the marker by which the deer notices a civilian
    IgnoreRaycast = 2,
    Slender = 3,           -- posts and trunks, solid as Default, which the camera looks through
    Water = 4,
    UI = 5,
    Deer = 8,              -- the creature's walking bodies
    DeerRagdoll = 9,
    Enemy = 10,
    EnemyRagdoll = 11,     -- enemies' trunks, alive or dead
    Fragment = 12,
    Sensor = 13,           -- triggers that look for other things
    Held = 14,             -- whatever hangs from the creature's hand
    EnemyLimb = 15,        -- the rest of their bodies, which pass through each other and through trunks
    DeerHitCollider = 18,
    EnemyHitCollider = 19,
    Ladder = 20,
    ClimbBlocker = 21,
    Ledge = 22,
    PoliceSensor = 23,     -- so wide that it must touch nothing but enemies' hit boxes
    Ridden = 25,           -- whatever carries the creature
    Boarding = 26,         -- the triggers by which the creature finds a vehicle
    Updraft = 28,          -- touches nothing but the creature's ragdoll
    Ground = 29,           -- terrain and roads, to which antlers do not stick
  },

  -- Pairs that never touch, in either direction.
  ignores = {
    Deer = { "Deer", "DeerRagdoll", "DeerHitCollider", "Fragment" },
    DeerRagdoll = { "DeerHitCollider" },
    Ridden = { "Deer", "DeerRagdoll", "DeerHitCollider", "Held", "Fragment", "Civil", "EnemyHitCollider", "Enemy" },
    Held = { "Deer", "DeerRagdoll", "DeerHitCollider", "EnemyHitCollider" },
    Enemy = { "EnemyRagdoll", "EnemyLimb", "EnemyHitCollider", "Fragment" },
    EnemyRagdoll = { "Civil", "EnemyHitCollider" },
    EnemyLimb = { "EnemyLimb", "EnemyRagdoll", "Civil", "EnemyHitCollider" },
    Fragment = { "Fragment", "DeerRagdoll", "EnemyRagdoll", "EnemyLimb", "Civil", "Sensor", "DeerHitCollider",
                 "EnemyHitCollider" },
    PoliceSensor = { "Default", "Civil", "Slender", "IgnoreRaycast", "Water", "Deer", "DeerRagdoll", "Enemy", "EnemyRagdoll",
                     "EnemyLimb", "Fragment", "Sensor", "DeerHitCollider", "Ladder", "ClimbBlocker", "Ledge", "Ground" },
  },
}

-- These are only there for the climber's casts.
local everything = {}
for name in pairs(layers.names) do everything[#everything + 1] = name end
layers.ignores.Ledge, layers.ignores.Ladder, layers.ignores.ClimbBlocker = everything, everything, everything
layers.ignores.Boarding = each(everything, function(name) return name ~= "Boarding" and name or nil end)

layers.ignores.Updraft = each(everything, function(name) return name ~= "DeerRagdoll" and name or nil end)

return layers
