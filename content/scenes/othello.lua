-- A board in a meadow, with the cow across it. The camera looks along +X, so the first cell is the far left one.
local S, P = require "lib/shapes", require "lib/palette"
local cow, panels, ui = require "models/enemies/cow", require "ui/minigames/panels", require "ui/minigames/othello"

local CELL, CELLS = 3, 6
local SIDE = CELL * CELLS
local FIRST = (SIDE - CELL) / 2

local board = {
  S.box { { SIDE + 1.6, 1, SIDE + 1.6 }, at = { 0, -0.6, 0 }, bevel = 0.3, color = P.wood },
  each(CELLS * CELLS, function(i)
    local x, z = (i - 1) % CELLS, (i - 1) // CELLS
    return S.box { { CELL - 0.12, 0.3, CELL - 0.12 }, at = { FIRST - CELL * x, -0.15, FIRST - CELL * z }, bevel = 0.06,
                   color = (x + z) % 2 == 0 and P.green or P.leaf }
  end),
}

local function stone(name, top, rim, hide)
  return object(name) {
    object "Stand" {
      scale = 0.2, TweenAnimation { kind = "Scale", to = 1, duration = 0.35, ease = "OutBack" },
      MeshRenderer { mesh = {
        S.cylinder { 1.3, 0.2, base = { 0, 0, 0 }, color = rim, segments = 20 },
        S.cylinder { 1.12, 0.26, base = { 0, 0, 0 }, color = top, segments = 20 },
      } },
      object "Cow" { at = { 0, 0.26, 0 }, rotation = { 0, 220, 0 }, scale = 0.95, bone_objects(cow.rig.bones),
                     MeshRenderer { mesh = cow.body, tint = hide } },
    },
  }
end

local function mark(color)
  return MeshRenderer { castShadows = false, mesh = S.torus { 0.62, 0.16, at = { 0, 0.08, 0 }, color = color, glow = 0.7, segments = 20 } }
end

local cursor = S.around(4, { at = { 1.35, 0.12, 1.35 }, color = P.yellow, glow = 0.8,
  S.box { { 1, 0.24, 0.26 }, at = { -0.37, 0, 0 } }, S.box { { 0.26, 0.24, 1 }, at = { 0, 0, -0.37 } } }, "y")

local function prop(name, x, z, heading, scale)
  return prefab("prefabs/city/props/" .. name) { at = { x, -1, z }, rotation = { 0, heading or 0, 0 }, scale = scale or 1 }
end

return {
  panels.flow(OthelloManager(with(ui.fields, { BGM = "sound/music/riding", othello = ref "/Board" }))),
  ui.canvases,
  object "Effects" { EffectManager {} },
  object "Camera" { tag = "MainCamera", at = { -22.5, 22, 0 }, rotation = { 41.5, 90, 0 }, Camera { fieldOfView = 42 }, AudioListener {} },

  object "Board" {
    MeshRenderer { mesh = board },
    AudioSource { clip = "sound/effects/hop", volume = 0.4 },
    Othello {
      OthelloSelectScript = ref "Cursor", CellFolder = ref "Cells", cellPrefab = ref "Cell",
      blackPrefab = stone("Black Cow", P.black, P.blue, "#6C6A80"), whitePrefab = stone("White Cow", P.white, P.red),
      OnPutCow_Black = call(".", "AudioSource.Play"), OnPutCow_White = call(".", "AudioSource.Play"),
    },
    object "Cells" {},
    object "Cell" {
      at = { FIRST, 0, FIRST }, OthelloCell {}, mark(P.sky), BoxCollider { size = { CELL, 0.2, CELL } },
      object "White Mark" { mark(P.coral) },
    },
    object "Cursor" { at = { FIRST, 0, FIRST }, OthelloSelect { othello = ref ".." }, MeshRenderer { mesh = cursor } },
  },

  object "Meadow" { MeshRenderer { castShadows = false, mesh = S.box { { 400, 1, 400 }, at = { 0, -1.5, 0 }, color = P.grass } } },
  prefab "prefabs/minigames/cow" { name = "Opponent", at = { 14.5, -1, 0 }, rotation = { 0, 255, 0 }, scale = 3.4 },
  each({ -1, 1 }, function(side)
    return {
      prop("tree", 16, 17 * side, 40, 1.4), prop("tree_blossom", 4, 20 * side, 0, 1.2), prop("hay_bale", 13, 9 * side, 30 * side, 1.5),
      prop("bush", -6, 14 * side), prop("flowers", -2, 12.5 * side, 0, 1.5), prop("flowers", 8, 13 * side, 90, 1.5),
      each(5, function(i) return prop("fence", 21, (4 * i - 2) * side, 90) end),
    }
  end),
}
