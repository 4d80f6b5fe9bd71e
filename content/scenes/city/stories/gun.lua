-- The first gun, as a nature film: the deer sheds its antlers, and grows pistols. It plays on a hilltop of its own,
-- far above the town, so that it is the same wherever the gun was found.
local S, P, particles = require "lib/shapes", require "lib/palette", require "lib/particles"
local cutscene, stage, style, w = require "lib/cutscene", require "scenes/city/police/stage", require "ui/style", require "ui/widgets"
local clips, pistol = require("models/creature/deer_rig").clips, require("models/weapons/firearms").hand_cannon

local SHED, GROW, SHOTS = 1.7, 3.7, { 6, 6.3, 6.6 }
local HEAD = { 0, 1.55, 0.55 }
local tree = require("models/city/plants").tree { leaves = P.leaf }
local TREE = { tree.solids, table.unpack(tree) }

local function gun(name, side)
  return object(name) {
    at = { 0.2 * side, 0.42, 0.05 }, rotation = { 0, 0, -22 * side }, scale = 1.25, Model { pistol.shape },
    object "Bang" { active = false, at = { 0, 0, pistol.muzzle + 0.1 }, particles.flash { realTime = true, size = 1.1 },
      object "Sparks" { particles.streaks { realTime = true, direction = { 0, 0, 1 }, spread = 25 } } },
  }
end

local function bangs(name)
  return { ref("Deer//" .. name .. "/Bang"), each(SHOTS, function(at) return { at, at + 0.2 } end) }
end

local recoil = { { 0, { 0, 0, 0 } } }
for _, at in ipairs(SHOTS) do
  recoil = with(recoil, { { at, { 0, 0, 0 } }, { at + 0.04, { -24, 0, 0 } }, { at + 0.28, { 0, 0, 0 } } })
end

local FELLED = SHOTS[2]

return { object "Gun Story" {
  active = false, at = { 0, 260, 0 }, rotation = { 0, 180, 0 }, stage.jolt(1),
  object "Hilltop" { Model { { S.dome { { 40, 3, 40 }, at = { 0, -3, 0 }, color = P.grass, segments = 24 } }, castShadows = false } },
  each({ { -5, -6 }, { 4, -8 }, { -1, -11 }, { -8, 1 }, { -9, -9 }, { 8, -4 } }, function(at, index)
    return object("Tree " .. index) { at = { at[1], -0.25, at[2] }, scale = 0.8, Model { TREE } }
  end),
  object "Victim" { at = { -1.5, -0.1, 5.5 }, scale = 0.6, Model { TREE } },
  stage.dust("Splinters", { -1.5, 1, 5.5 }, 1.6),
  prefab "prefabs/creature/deer_figure" {
    name = "Deer",
    override "//Head" { object "Pistols" { gun("Right Pistol", 1), gun("Left Pistol", -1) }, stage.dust("Pop", { 0, 0.25, 0 }, 0.35) },
  },
  w.canvas "Overlay" { order = style.order.menu, stage.skip },
  cutscene {
    duration = 8.4,
    cameras = {
      { 0, from = { 3.4, 1.3, 3.6 }, to = { 2.6, 1.4, 3.2 }, look = { 0, 1.2, 0.2 }, lens = 42 },
      { 3.2, from = { 1.5, 1.5, 2.6 }, to = { 0.9, 1.7, 2.1 }, look = HEAD, lens = 40 },
      { 5.5, from = { 6.5, 1.2, 0.6 }, to = { 7.4, 1.5, 1 }, look = { -0.5, 1.4, 2.6 }, lens = 46 },
    },
    captions = { { 0.2, 3.1, "gun_story/Shed" }, { 3.3, 5.5, "gun_story/Grow" }, { 6.8, 8.3, "gun_story/Nature" } },
    animations = { { ref "Deer", { { 0, clips.idle }, { SHED, clips.hit, fade = 0.05 }, { SHED + 0.5, clips.idle, fade = 0.2 } } } },
    moves = {
      { ref "Deer//Antler Set",
        position = { { SHED, { 0, 0, 0 } }, { SHED + 0.35, { 0.4, 0.7, 0.2 }, "OutQuad" }, { SHED + 0.95, { 1, -1.35, 0.5 }, "InQuad" } },
        rotation = { { SHED, { 0, 0, 0 } }, { SHED + 0.95, { 95, 40, 0 }, "Linear" } } },
      { ref "Deer//Pistols", scale = { { 0, 0.001 }, { GROW, 0.001 }, { GROW + 0.8, 1, "OutElastic" } }, rotation = recoil },
      { ref "Victim", rotation = { { FELLED, { 0, 0, 0 } }, { FELLED + 1, { 84, 0, 0 }, "OutBounce" } } },
    },
    activations = {
      { ref "Deer//Antler Set", { { 0, 3.2 } } }, { ref "Deer//Pop", { { SHED, 3.2 }, { GROW } } }, { ref "Splinters", { { FELLED } } },
      bangs "Right Pistol", bangs "Left Pistol",
    },
    sounds = with(each(SHOTS, function(at) return { at, "sound/guns/pistol" } end), {
      { 0, "sound/cutscenes/morning" }, { SHED, "sound/effects/hamster_pop" }, { GROW, "sound/effects/grow" },
      { GROW + 0.9, "sound/effects/equip" }, { FELLED + 0.4, "sound/effects/crumble" },
    }),
    signals = each(SHOTS, stage.shake),
  },
} }
