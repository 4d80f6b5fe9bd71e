-- The creature in a saddle, as part of its riding body, whose origin is the seat.
local rig = require "models/creature/human_rig"

local SCALE = 0.72

return {
  Animator { "animation/mounts/rider", skeleton = ref "Figure" }, AudioSource {},
  Rider3rdPerson { RiderAudio = ref ".", CallAnimalA = "sound/creature/whistle_call", StopAnimalA = "sound/creature/whistle_stop" },
  object "Figure" {
    at = { 0, 0.06 - SCALE * rig.leg, 0 }, scale = SCALE, bone_objects(rig.bones),
    MeshRenderer { mesh = require("models/creature/upright").deer, skeleton = ref "." },
    object "Rider Antlers" { MeshRenderer { mesh = require "models/creature/upright_antlers", skeleton = ref ".." } },
  },
}
