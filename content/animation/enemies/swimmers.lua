-- The animator graphs of the two fossils.

local FLAPS = require("models/enemies/anomalocaris").flaps
local HEAD = 16  -- as a HitType

-- A track that rocks a bone by `degrees` to either side, `cycles` times in `length` seconds.
local function rock(bone, degrees, length, lag, cycles)
  local STEPS = 12 * (cycles or 1)
  return { bone, rotation = each(STEPS + 1, function(i)
    local swing = math.sin(2 * math.pi * ((i - 1) / 12 - lag))
    return { length * (i - 1) / STEPS, degrees[1] * swing, degrees[2] * swing, degrees[3] * swing }
  end) }
end

local function gape(bone, degrees)
  return { bone, rotation = { { 0, 0, 0, 0 }, { 1.4, degrees, 0, 0 }, { 2, degrees, 0, 0 }, { 2.12, -0.4 * degrees, 0, 0 }, { 3, 0, 0, 0 } } }
end

-- Its jaws open slowly and snap shut, whether or not there is anything between them.
local dunkleosteus = { layers = { { name = "Base", states = { { "Swim", {
  length = 3, loop = true, events = { { 2, "OnHitEventStart", HEAD }, { 2.3, "OnHitEventEnd" } },
  tracks = { rock("Trunk", { 0, 4, 2 }, 3, 0, 2), rock("Tail", { 0, 16, 0 }, 3, 0.2, 2), rock("TailTip", { 0, 26, 0 }, 3, 0.4, 2),
             rock("LeftFin", { 0, 0, 16 }, 3, 0), rock("RightFin", { 0, 0, -16 }, 3, 0), gape("Jaw", 30), gape("Skull", -16) },
} } } } } }

local row = { length = 1, loop = true, tracks = { rock("Trunk", { 3, 0, 0 }, 1, 0) } }
for side, sign in pairs { Left = 1, Right = -1 } do
  for i = 1, FLAPS do table.insert(row.tracks, rock(side .. "Flap" .. i, { 0, 0, 32 * sign }, 1, i / FLAPS)) end
  table.insert(row.tracks, rock(side .. "Feeler", { 14, 0, 0 }, 1, 0.1 * sign))
end

local function once(name, tracks)
  return { name, { length = 0.6, tracks = tracks }, transitions = { { "Swim", exitTime = 0.9, duration = 0.1 } } }
end

local anomalocaris = {
  parameters = { Forward = "Float", Turn = "Float", UpDown = "Float", Hit = "Trigger", Attack = "Trigger", Shrink = "Trigger" },
  layers = { { name = "Base",
    states = {
      { "Swim", x = "Forward", blend = { { row, 0, speed = 0.4 }, { row, 1 } } },
      once("Hit", { rock("Trunk", { 0, 0, 35 }, 0.6, 0, 2) }),
      once("Attack", { rock("LeftFeeler", { -50, 0, 0 }, 0.6, 0), rock("RightFeeler", { -50, 0, 0 }, 0.6, 0) }),
      once("Shrink", { { "Trunk", scale = { { 0, 1 }, { 0.2, 0.6 }, { 0.6, 1 } } } }),
    },
    any = { { "Hit", "Hit" }, { "Attack", "Attack" }, { "Shrink", "Shrink" } } } },
}

return { dunkleosteus = dunkleosteus, anomalocaris = anomalocaris }
