-- A cut-scene with a cast of its own, on top of lib/cutscene. The cast is under "Cast", and is only there while it plays.
--   cast     its objects; the other tracks reach them with `staging.actor "Name"`
--   stays    the cast is left as it is at the end
--   lines    { from, to, term, speaker }, where a speaker has a `color`, and a `voice` or a list of them
--   effects  { at, place, layers..., shake = }: particles that go off once

local cutscene = require "lib/cutscene"

local staging = {}

local EFFECT_TIME = 1.5  -- seconds

function staging.actor(path) return ref("Cast/" .. path) end
function staging.sound(at, path, volume, pitch) return { at, "sound/" .. path, volume = volume, pitch = pitch } end

function staging.scene(name)
  return function(scene)
    local tracks = with(scene, { activations = with(scene.activations or {}), sounds = with(scene.sounds or {}), signals = with(scene.signals or {}) })
    tracks.cast, tracks.stays, tracks.lines, tracks.effects = nil, nil, nil, nil
    table.insert(tracks.activations, { ref "Cast", { { 0, not (scene.hold or scene.stays) and scene.duration or nil } } })

    tracks.captions = each(scene.lines or {}, function(line, i)
      local speaker = line[4] or {}
      local voice = type(speaker.voice) == "table" and speaker.voice[i % #speaker.voice + 1] or speaker.voice
      if voice then table.insert(tracks.sounds, staging.sound(line[1], voice)) end
      return { line[1], line[2], line[3], color = speaker.color }
    end)

    local effects = each(scene.effects or {}, function(effect, i)
      local path = "Effect" .. i
      table.insert(tracks.activations, { ref(path), { { effect[1], math.min(effect[1] + EFFECT_TIME, scene.duration) } } })
      if effect.shake then table.insert(tracks.signals, { effect[1], call(path, "ImpulseSource.GenerateImpulse") }) end
      return object(path) { active = false, at = effect[2], ImpulseSource { strength = effect.shake }, table.unpack(effect, 3) }
    end)

    return object(name) { object "Cast" { active = false, scene.cast }, effects, cutscene(tracks) }
  end
end

return staging
