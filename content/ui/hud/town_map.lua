-- The town from above, north at the top, with a marker that follows the creature.
local plan = require "lib/city/plan"
local s = require "ui/shapes"
local style = require "ui/style"
local w = require "ui/widgets"

local map = plan.map
local width, depth = map.max[1] - map.min[1], map.max[2] - map.min[2]
local ROOFS = { "#EE8F70", "#F2C46B", "#8FB8DE", "#F5EBD7", "#C9A0D8" }

local function areas(list, color, radius)
  return each(list, function(area) return s.box(area.x, area.z, area.width, area.depth, radius, color) end)
end

local rand = random(7)
local fillings = {}
for _, block in pairs(plan.blocks) do
  fillings[#fillings + 1] = each({ { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, function(corner)
    local x, z = block.x + 11 * corner[1], block.z + 11 * corner[2]
    if block.green then return s.circle(x + rand(-4, 4), z + rand(-4, 4), rand(5, 8), "#5FA845") end
    return s.box(x, z, rand(14, 19), rand(14, 19), 2, rand(ROOFS), { outline = 0.8, outlineColor = style.muted })
  end)
end

local woods = each(150, function()
  local x, z = rand(map.min[1], map.max[1]), rand(-120, map.max[2])
  if math.max(math.abs(x), z) > plan.townEdge + 36 then return s.circle(x, z, rand(7, 12), rand { "#7DBB54", "#6BAE4B" }) end
end)

local picture = s.sprite {
  size = { width, depth },
  s.box(0, 0, width, depth, 0, "#A5D36B"), woods,
  s.polygon(map.water, "#62BDE8", { outline = 12, outlineColor = style.sand }),
  areas(map.paved, "#E6D7B8", 4), areas(map.parks, "#93CB5E", 3), areas(map.roads, "#77727E", 2), fillings,
}

local faces, icons, lots, pictures = require "ui/pictures/faces", require "ui/icons", plan.lots, require "ui/touch_icons"
local LANDMARKS = {
  Othello = { lots.fairground[1], faces.cow }, Puzzle = { lots.fairground[2], icons.star }, Toaster = { lots.fairground[3], pictures.bread },
  Desk = { lots.fairground[4], faces.sheep }, Portal = { lots.plaza[2], icons.restart }, Showcases = { lots.eastRow[2], pictures.key },
  Power = { lots.powerPlant, icons.bolt }, Boss = { lots.bossGate, faces.dog },
  Ranch = { lots.ranch[2], pictures.robo },
  Skins = { lots.eastRow[6], faces.deer }, Ship = { lots.ship, icons.burst },
}
local FUTURE_LANDMARKS = {
  Desk = LANDMARKS.Desk, Portal = LANDMARKS.Portal, Koala = { lots.plaza[4], faces.koala }, Boss = { lots.bossGate, faces.deer },
}

-- A badge on each place worth finding, for a map `side` units across.
local function landmarks(marks, side)
  local badges, size = {}, math.max(side / 17, 13)
  for name, mark in pairs(marks) do
    badges[#badges + 1] = w.picture(name) {
      at = { mark[1].x / width * side, mark[1].z / depth * side }, size = { size, size },
      sprite = s.sprite { s.circle(0, 0, 46, style.cream, { outline = 4 }), s.moved(mark[2], 0, 0, 0.8) },
    }
  end
  return badges
end

local arrow = s.sprite { s.outlined(s.outlined(s.polygon({ 0, 32, 25, -28, 0, -14, -25, -28 }, style.red), 7, style.white), 13) }

return function(name, options)
  local half = options.size[1] / 2 - 6
  local marker = options.marker
  return w.box(name)(with(options, {
    color = style.cream, radius = 14,
    w.picture "Town" { inset = 6, sprite = picture },
    w.group "Landmarks" { landmarks(LANDMARKS, 2 * half) },
    w.group "Future Landmarks" { active = false, landmarks(FUTURE_LANDMARKS, 2 * half) },
    w.box "Frame" { color = style.clear, radius = 14, outline = 8, outlineColor = style.cream },
    w.box "Line" { inset = -2, color = style.clear, radius = 16, outline = style.line },
    w.group "Canvas00" { at = { -half, -half }, size = { 0, 0 } },
    w.group "Canvas11" { at = { half, half }, size = { 0, 0 } },
    w.picture "Marker" {
      size = { marker, marker }, sprite = arrow,
      DeerMapPosition { world00 = ref "/World00", world11 = ref "/World11", canvas00 = ref "../Canvas00", canvas11 = ref "../Canvas11" },
    },
  }))
end
