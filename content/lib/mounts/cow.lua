-- The cow with a jet in each teat.
local P, particles, art = require "lib/palette", require "lib/particles", require "models/enemies/cow"

local cow = {}

function cow.jet(name, x, rate)
  return object(name) {
    at = { x, 0.4, -0.3 },
    particles.puffs { playOnAwake = false, looping = true, burst = 0, rate = rate, direction = { x, -1, -0.7 }, spread = 9, radius = 0.05,
      speed = { 8, 12 }, drag = 1, gravity = 1, size = { 0.15, 0.35 }, colors = { P.white }, glow = 0.5 },
  }
end

cow.moo = AudioSource { clip = "sound/enemies/cow_hurt" }

-- A figure with an animator that answers to `CowFly`.
function cow.figure()
  local clips, fly = art.rig.clips, { "Fly", "isFlying", duration = 0.15 }
  return {
    Model { art.body }, cow.moo, cow.jet("Left Teat", -0.1, 50), cow.jet("Right Teat", 0.1, 50),
    Animator { { parameters = { isWalking = "Bool", isFlying = "Bool" }, layers = { { states = {
      { "Idle", clips.idle, transitions = { fly, { "Walk", "isWalking", duration = 0.15 } } },
      { "Walk", clips.run, transitions = { fly, { "Idle", "not isWalking", duration = 0.15 } } },
      { "Fly", clips.fall, transitions = { { "Idle", "not isFlying", duration = 0.15 } } },
    } } } } },
  }
end

-- The fields of a `CowFly` for the figure at that path.
function cow.links(path)
  local function below(name) return ref(path == "." and name or path .. "/" .. name) end
  local function teat(name) return { top = below(name), angle = below(name) } end
  return {
    animator_cow = ref(path), moo = ref(path),
    chikubis = { teat "Left Teat", teat "Right Teat" }, particles = { below "Left Teat", below "Right Teat" },
  }
end

return cow
