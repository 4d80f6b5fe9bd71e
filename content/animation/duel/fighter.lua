-- A duellist's graph. The timing makes the rules: an answer given within a second of a command still beats it.

local poses, duel, wave = require "animation/creature/human/poses", require "animation/duel/poses", require("lib/rigs/poser").wave
local arms, FEET, GUARD = poses.arms, duel.FEET, duel.guard(0)

-- Seconds from the command.
local JAB, HAYMAKER, SHIELD_UP, SHIELD_DOWN = 1.35, 2.6, 0.1, 2.9

-- Everything is keyed in seconds. `steps` are { time, metres forward }, and `sign` shows until `signTime`.
local function move(length, m)
  local function phased(keys) return each(keys, function(key) return { key[1] / length, table.unpack(key, 2) } end) end
  local clip = poses.clip(with(phased(m), { length = length, events = phased(m.events or {}) }))
  return with(clip, { tracks = with(clip.tracks, {
    m.steps and { "Body", offset = each(m.steps, function(step) return { step[1], 0, 0, step[2] } end) },
  }) }), m.sign and { m.sign, active = { { 0, 1 }, { m.signTime, 0 }, step = true } }
end

local function command(length, m)
  local clip, sign = move(length, m)
  table.insert(clip.tracks, sign)
  return clip
end

local COIL = arms({ -20, 20, 135 }, { 50, 10, 110 }, with(FEET, { move = { 0, -0.3, -0.1 }, Spine = { 20, -30, 0 }, Head = { -18, 30, 0 } }))
local STAB = arms({ 106, 0, 2, -32 }, { 10, 15, 115 }, with(FEET, {
  move = { 0, -0.14, 0.14 }, Spine = { 10, 20, 0 }, Chest = { 4, 24, 0 }, Head = { -10, -40, 0 } }))
local quick = command(2, {
  { 0, GUARD }, { 0.25, COIL }, { JAB - 0.18, COIL }, { JAB - 0.04, STAB }, { JAB + 0.25, STAB }, { 2, GUARD },
  steps = { { 0, 0 }, { JAB - 0.18, -0.15 }, { JAB - 0.03, 1.35 }, { JAB + 0.25, 1.35 }, { 1.9, 0 } }, sign = "Quick Sign", signTime = JAB,
  events = { { 0.05, "SoundDog", 0 }, { JAB - 0.25, "TrailOn", 0 }, { JAB - 0.2, "SoundWeekAttack" }, { JAB, "AttackCheck", 0 }, { JAB + 0.3, "TrailOff", 0 } },
})

local function wound(turn)
  return arms({ 70, 10, 20 }, { turn, 22, 12 }, with(FEET, { move = { 0, -0.16, -0.16 }, Spine = { -10, 24, 0 }, Head = { 6, -24, 0 }, Jaw = { 20, 0, 0 } }))
end
local SLAM = arms({ -40, 25, 60 }, { 112 - 1080, 0, 2, 32 }, with(FEET, {
  move = { 0, -0.24, 0.24 }, Spine = { 20, -26, 0 }, Chest = { 6, -24, 0 }, Head = { -22, 46, 0 }, Jaw = { 30, 0, 0 } }))
local heavy = command(3.4, {
  -- The arm goes three times round, and stays so many turns on, which no eye can tell.
  { 0, GUARD }, { 0.3, wound(0) }, { HAYMAKER - 0.3, wound(-1130) }, { HAYMAKER - 0.03, SLAM }, { HAYMAKER + 0.35, SLAM },
  { 3.4, with(GUARD, { RightUpperArm = { 1080 - 28, 0, 14 } }) },
  steps = { { 0, 0 }, { HAYMAKER - 0.25, -0.3 }, { HAYMAKER - 0.03, 1.3 }, { HAYMAKER + 0.35, 1.3 }, { 3.3, 0 } }, sign = "Heavy Sign", signTime = HAYMAKER,
  events = { { 0.05, "SoundDog", 1 }, { 0.3, "TrailOn", 1 }, { HAYMAKER - 0.5, "SoundStrongAttack" }, { HAYMAKER, "AttackCheck", 1 },
    { HAYMAKER + 0.35, "TrailOff", 1 } },
})

local BRACE = poses.both_arms({ 88, -6, 25 }, with(FEET, { move = { 0, -0.26, -0.06 }, Spine = { 10, 0, 0 }, Head = { 6, 0, 0 } }))
local defend = command(3.4, {
  { 0, GUARD }, { 0.15, BRACE }, { SHIELD_DOWN, BRACE }, { 3.4, GUARD }, sign = "Guard Sign", signTime = SHIELD_DOWN,
  events = { { 0.04, "SoundDefend" }, { 0.05, "SoundDog", 2 }, { SHIELD_UP, "ShiedOn" }, { SHIELD_DOWN, "ShiedOff" } },
})

local hit = move(0.8, {
  { 0, duel.REEL }, { 0.35, duel.REEL }, { 0.8, GUARD }, steps = { { 0, 0 }, { 0.12, -0.65 }, { 0.4, -0.75 }, { 0.8, 0 } },
  events = { { 0.1, "SoundDog", 3 }, { 0.12, "GameSet" } },
})
local died = move(0.9, { { 0, duel.REEL }, { 0.25, duel.REEL }, { 0.7, duel.FLAT }, { 0.9, duel.FLAT }, events = { { 0.2, "SoundDog", 3 } } })

local function state(name, clip, plain)
  return { name, clip, behaviours = plain and { BigBossColorChangeState {} } or nil, transitions = {
    { "Died", "Died", duration = 0.05 }, { "Dance", "Dance", duration = 0.1 }, { "Hit", "D_Hit", duration = 0 },
    { "Quick", "AttackWeek", duration = 0.08 }, { "Heavy", "AttackStrong", duration = 0.08 }, { "Guard", "Defend", duration = 0.08 },
    not clip.loop and { "Idle", exitTime = 0.98, duration = 0.1 } or nil,
  } }
end

return {
  parameters = { AttackWeek = "Trigger", AttackStrong = "Trigger", Defend = "Trigger", D_Hit = "Trigger", Died = "Trigger", Dance = "Trigger" },
  layers = { { name = "Base", states = {
    state("Idle", poses.loop(0.6, {}, function(t) return duel.guard(wave(t)) end), true),
    state("Quick", quick), state("Heavy", heavy), state("Guard", defend), state("Hit", hit),
    { "Died", died }, { "Dance", require("animation/creature/human/moves").dance },
  } } },
}
