-- A koala's beams, their glint and their hum, for a figure of that `scale`. `shot` is the beam's prefab.
local art, particles = require "models/enemies/koala", require "lib/particles"

return function(o)
  local function eye(name, at)
    return object(name) {
      at = at - art.rig.at.Head, BeamParam { BeamColor = o.color, Scale = (o.width or 1) / o.scale },
      KoalaBeam { enabled = false, speed = 0.9, Wave = "prefabs/effects/beam_wave", Shot2 = o.shot },
    }
  end
  local function glint(name, at)
    return object(name) {
      at = at - art.rig.at.Head,
      particles.flash { looping = true, burst = 0, rate = 20, size = { 0.2, 0.4 }, localSpace = true, colors = { o.color } },
    }
  end
  return {
    AudioSource { "sound/enemies/koala_beam", loop = true, spatialBlend = 0.8, minDistance = 30 },
    override "Body//Head" {
      eye("LeftEye", art.eye), eye("RightEye", art.eye:mirrored()),
      -- The glint of its waking eyes is the first sign of the beams, and is marked on the screen's edge.
      object "Glints" { active = false, DangerMark { color = o.color }, glint("Left", art.eye), glint("Right", art.eye:mirrored()) },
    },
  }
end
