-- The cube hangs at the origin, in the sky, with cows on floating islands all around it.
local S, P = require "lib/shapes", require "lib/palette"
local panels, particles, ui = require "ui/minigames/panels", require "lib/particles", require "ui/minigames/puzzle"
local deer_rig, dog_rig, vec = require "models/creature/deer_rig", require "models/animals/dog_rig", require "lib/vec"

local HALF = 1.65  -- of the cube's side
local CUT = { { shader = "cut", doubleSided = true } }
local AXIS_COLORS = { P.red, P.leaf, P.blue }
local ISLANDS = 8

-- The whole animal, about the point `middle` of its model.
local function animal(name, model, bones, middle, scale)
  return object(name) {
    at = vec(middle) * -scale, scale = scale, bone_objects(bones),
    MeshRenderer { mesh = model, materials = CUT, castShadows = false },
  }
end

-- A piece's corner of the cage, in the colours of the faces that it belongs to.
local function bracket(side)
  local corner = vec(side[1], side[2], side[3]) * HALF
  return {
    S.sphere { 0.13, at = corner, color = P.white, segments = 10 },
    each(3, function(axis)
      local tip = { corner.x, corner.y, corner.z }
      tip[axis] = side[axis] * 0.08
      return S.limb { corner, tip, radius = 0.025, color = P.white, segments = 6 }
    end),
    each(3, function(axis)
      local at, size = { side[1] * (HALF - 0.27), side[2] * (HALF - 0.27), side[3] * (HALF - 0.27) }, { 0.4, 0.4, 0.4 }
      at[axis], size[axis] = side[axis] * HALF, 0.04
      return S.box { size, at = at, color = side[axis] > 0 and AXIS_COLORS[axis] or P.cream, glow = 0.3 }
    end),
  }
end

local function piece(index)
  local side = each(3, function(axis) return (index - 1) >> (axis - 1) & 1 == 1 and 1 or -1 end)
  local function reverse(axis) return side[axis] < 0 and 1 or 0 end
  return object("Piece " .. index) {
    CubeCell { XYZ = each(3, function(axis) return side[axis] > 0 end) },
    RotaionToShader {
      plane1Reverse = reverse(1), plane2Reverse = reverse(2), plane3Reverse = reverse(3),
      skinDeer = ref "Deer", skinDog = ref "Dog", otherSkins = { ref "Deer//Antlers" },
    },
    MeshRenderer { mesh = bracket(side), castShadows = false },
    with(animal("Deer", "models/creature/deer", deer_rig.bones, { 0, 0.92, 0.08 }, 1.95), {
      override "//Head" { object "Antlers" { MeshRenderer { mesh = "models/creature/antlers", materials = CUT, castShadows = false } } },
    }),
    animal("Dog", "models/animals/dog", dog_rig.bones, { 0, 0.42, 0.08 }, 3.7),
  }
end

local island = {
  S.cylinder { 2.6, 0.4, at = { 0, -0.2, 0 }, color = P.grass, bevel = 0.12, segments = 12 },
  S.cone { 2.45, 2.2, at = { 0, -1.5, 0 }, rotation = { 180, 0, 0 }, color = P.brown, smooth = false, segments = 9 },
}

local function watcher(index)
  local bearing = 360 * (index - 0.5) / ISLANDS
  local way = math.rad(bearing)
  return object("Island " .. index) {
    at = { 17 * math.sin(way), index % 2 == 0 and -5 or -1, 17 * math.cos(way) }, rotation = { 0, bearing + 180, 0 },
    MeshRenderer { mesh = island },
    prefab "prefabs/minigames/cow" { scale = 1.8, MeshRenderer { materials = { { glow = 0.8 } } } },
  }
end

local function every(count, path) return each(count, function(index) return ref(path:format(index)) end) end

return {
  panels.flow(AnimalPuzzleManager(with(ui.flow_fields, { cubeManager = ref "/Cube" }))),
  ui.canvases,
  object "Camera" { tag = "MainCamera", Camera { fieldOfView = 46 }, AudioListener {}, ArcBall { camSpeed = 5, targetRadius = 8.2 } },
  object "Sky" { Lighting { sunBearing = 70, sunHeight = 35 } },

  object "Cube" {
    -- So that the three halves that turn all face the camera.
    rotation = { 8.5, 32, -13.6 },
    AudioSource { clip = "sound/effects/switch_down", volume = 0.5 }, PitchRandomizer { randomPercent = 15 },
    CubeManager(with(ui.cube_fields, {
      se = ref ".", Cells = every(8, "Piece %d"), RotaionToShaders = every(8, "Piece %d"), Antlers = every(8, "Piece %d//Antlers"),
      Rotators = { ref "About X", ref "About Y", ref "About Z" }, CompletedParticle = ref "/Confetti",
      CowSkins = every(ISLANDS, "/Island %d/Cow"), CowAnimators = every(ISLANDS, "/Island %d/Cow"),
      duration = 0.35, ease = "OutCubic", shuffleEase = "Linear", shuffleDuration = 0.55, maxShuffleDuration = 0.04,
      BGM_Normal = "sound/music/suspense", BGM_Completed = "sound/music/juke",
    })),
    each(8, piece),
    -- Each turns the way in which a piece works out its new halves.
    object "About X" { rotation = { 0, 90, 0 } },
    object "About Y" { rotation = { 90, 0, 0 } },
    object "About Z" {},
  },

  object "Confetti" {
    at = { 0, 5, 0 },
    particles.streaks {
      looping = true, burst = 0, rate = 70, emitter = "Box", box = { 9, 1, 12 }, shape = "Square", facing = "Camera", additive = 0,
      speed = { 0, 1 }, gravity = 0.35, drag = 1, lifetime = 3.5, size = { 0.1, 0.18 }, spin = { -200, 200 },
      colors = { P.red, P.yellow, P.blue, P.leaf, P.pink }, colorOverLife = {},
    },
  },
  each(ISLANDS, watcher),
}
