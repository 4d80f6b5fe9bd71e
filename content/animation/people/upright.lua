-- The creature's upright graph on a person, whose legs are shorter and who only mimes the blows.

local SCALE = require("lib/people/rig").leg / require("models/creature/human_rig").leg

local function fit_track(track)
  if track[1] == "Swing" then return nil end
  local offset = track.offset and with({ width = 3 }, each(track.offset, function(metres) return metres * SCALE end))
  return { track[1], rotation = track.rotation, offset = offset }
end

return require("animation/creature/human/graph")(function(clip)
  return { length = clip.length, loop = clip.loop, tracks = each(clip.tracks, fit_track) }
end)
