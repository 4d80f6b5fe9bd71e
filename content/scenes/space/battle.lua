-- The battle's timeline. Its three waves are made of acts; whoever outlives an act is dreamt away at a beep of the monitor.

local P, particles, set, staging = require "lib/palette", require "lib/particles", require "scenes/space/set", require "lib/staging"
local acting, sound = require "animation/people/acting", staging.sound

local WAVE_2, WAVE_3, YAWN, END = 52, 108, 158, 166.6
local FRAME_RATE = 60

local waves = { object "Wave 1" {}, object "Wave 2" {}, object "Wave 3" {} }
local activations, signals, sounds, choir_spans, choir_places = {}, {}, {}, {}, {}

-- Gives the enemy's path.
local function enter(kind, from, to, x, z)
  local wave = waves[from < WAVE_2 and 1 or from < WAVE_3 and 2 or 3]
  local name = kind .. " " .. #wave + 1
  local path = wave.__name .. "/" .. name
  table.insert(wave, prefab("prefabs/enemies/you/" .. kind) { name = name, active = false, at = { x, 0, z }, rotation = set.FACING })
  table.insert(activations, { ref(path), { { from, to } } })
  table.insert(sounds, sound(from, "effects/appear", 0.5))
  return path
end

local function flock(count, from, to)
  for i = 1, count do enter("sheep", from + 0.35 * i, to, 4 * (i - (count + 1) / 2), 13) end
end

local function koala(from, to, x, first_shot)
  local path = enter("koala", from, to, x, 12)
  for at = first_shot, to - 4, 7 do
    table.insert(signals, { at, call(path, "YouKoala.LaserStart") })
    table.insert(signals, { at + 3, call(path, "YouKoala.LaserFinish") })
  end
end

local function cue(at, name) table.insert(signals, { at, call("Choir", "MouseLaserController." .. name) }) end

-- The choir rises, fires along the row and then `volleys` times all together, and sinks again.
local function laser_show(from, volleys)
  local WARNING, STEP, VOLLEY, RISE, SUNK = 1.5, 0.45, 3.4, 1.5, { 0, -12, 0 }
  cue(from + RISE, "ResetIndex")
  for i = 1, 10 do
    cue(from + RISE + STEP * i, "MouthOpen")
    cue(from + RISE + STEP * i + WARNING, "LaserStart")
  end
  local at = from + 9.5
  for _ = 1, volleys do
    cue(at, "MouthOpenAll")
    cue(at + WARNING, "LaserStartAll")
    at = at + VOLLEY
  end
  cue(at, "Finish")
  table.insert(choir_spans, { from, at + RISE })
  table.move({ { from, SUNK }, { from + RISE, { 0, 0, 0 }, "OutQuad" }, { at, { 0, 0, 0 } }, { at + RISE, SUNK, "InQuad" } }, 1, 4, #choir_places + 1, choir_places)
end

local ACTS = { 24, WAVE_2, 72, 92, WAVE_3, 126, 146 }  -- their ends

flock(3, 1.5, 24)
flock(5, 7, 24)
enter("bear", 14, 24, -8, 13)
enter("bear", 16, 24, 8, 13)
enter("walker", 25, WAVE_2, 0, 13)
flock(4, 28, WAVE_2)
enter("walker", 34, WAVE_2, -9, 13)
enter("muscle_sheep", 40, WAVE_2, 7, 13)

koala(54, 72, -10, 56.5)
koala(58, 72, 10, 60)
flock(3, 64, 72)
enter("monkey", 73, 92, 0, 12)
enter("bear", 81, 92, -11, 13)
enter("bear", 84, 92, 11, 13)
laser_show(92.5, 1)

enter("deer", 110, 126, -6, 13)
enter("second_deer", 114, 126, 6, 13)
enter("dog", 127, 146, 0, 10)
flock(4, 137, 146)
laser_show(143.5, 1)

table.insert(signals, { YAWN, call("Yawn", "MouseLaserController.MouthOpenBlackHole") })
table.insert(sounds, sound(YAWN + 0.5, "space/yawn"))

local SUNLIGHT = 0.6
local pulse = {}
for _, at in ipairs(ACTS) do
  table.insert(sounds, sound(at, "endings/beep"))
  table.move({ { at - 0.15, SUNLIGHT }, { at, 2.5 }, { at + 0.5, SUNLIGHT } }, 1, 3, #pulse + 1, pulse)
end

local tunes = each({ { "boss_deer", 0, WAVE_2 }, { "koala", WAVE_2, WAVE_3 }, { "boss_deer_2", WAVE_3, YAWN + 1 } }, function(tune)
  table.insert(activations, { ref(tune[1]), { { tune[2], tune[3] } } })
  return object(tune[1]) { active = false, AudioSource { "sound/music/" .. tune[1], group = "BGM", volume = 0.5, loop = true, playOnAwake = true } }
end)

local NEAR = set.DREAMER + { 0, -9, -48 }

return {
  wave2Time = WAVE_2 * FRAME_RATE, wave3Time = WAVE_3 * FRAME_RATE, SUNLIGHT = SUNLIGHT,
  object = object "Battle" {
    waves, tunes, set.objects, require "scenes/space/choir",
    object "Yawn" {
      MouseLaserController { LaserFSMs = {}, CCCs = { ref "../Dreamer" }, mouthSpeed = 40 },
      object "Draught" {
        active = false, at = { 0, 3, -10 },
        particles.streaks { emitter = "Box", box = { 34, 8, 30 }, direction = { 0, 0.1, 1 }, spread = 4, looping = true, burst = 0, rate = 160,
          speed = { 30, 45 }, drag = 0, gravity = 0, lifetime = 0.8, colorOverLife = { P.white, P.neonViolet } },
      },
    },
    TimelineDirector {
      duration = END, realTime = false, signals = signals, sounds = sounds,
      activations = with(activations, { { ref "Choir", choir_spans }, { ref "Yawn/Draught", { { YAWN + 1 } } } }),
      moves = { { ref "Choir", position = choir_places }, { ref "Dreamer", position = { { YAWN, set.DREAMER }, { END, NEAR } } } },
      animations = { { ref "Dreamer", {
        { 0, acting.float }, { WAVE_2, acting.stamp, fade = 1, speed = 0.3 }, { WAVE_3, acting.cower, fade = 1, speed = 0.2 }, { YAWN - 2, acting.float, fade = 2 },
      } } },
      values = { { call("/Sky", "Lighting.sunIntensity"), pulse } },
    },
  },
}
