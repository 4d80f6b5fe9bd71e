-- The states in which an `Animal` stands, runs, jumps, falls and swims.

local WEDGED = "IDInt == 112"

-- Vertical counts gaits, and Horizontal is the turn still to make.
local function gaits(clips, rows)
  local blend = {}
  for _, row in ipairs(rows) do
    local y, middle, name = row[1], row[2], row[3] or row[2]
    blend[#blend + 1] = { clips[middle], at = { 0, y } }
    blend[#blend + 1] = { clips[name .. "_left"], at = { -1, y } }
    blend[#blend + 1] = { clips[name .. "_right"], at = { 1, y } }
  end
  return blend
end

local function sound(name, volume)
  return SoundBehavior { sounds = { "sound/" .. name }, volume = volume }
end

-- `own` has the speed of a `leap`, and may add a `jumping` behaviour and transitions: `exits` from every state on the
-- ground, `from_idle` and `from_fall`. Also gives the transitions of a standing state, and a maker of recoveries.
return function(clips, own)
  -- A jump state is only the push: its height comes from the animal's multiplier, and gravity does the rest.
  local function take_off(name, clip, speed)
    return {
      name, with(clip, { travel = { { 0, 0, 0, 0 }, { clip.length, 0, 0, speed * clip.length } } }), tag = "Jump",
      behaviours = { JumpBehaviour { JumpMultiplier = 1, willFall = 1, Cliff = { 1, 1 } }, sound("effects/hop", 0.35), own.jumping },
      transitions = { { "Fall", exitTime = 0.13 / clip.length, duration = 0.25 } },
    }
  end

  local on_foot = with(own.exits or {}, {
    { "Swim", "Swim", duration = 0.25 },
    { "Leap", { "_Jump", "Vertical > 1.5" }, duration = 0.06 },
    { "Jump", "_Jump", duration = 0.06 },
    { "Fall", "Fall", duration = 0.2 },
  })

  local function recovering(name, clip, behaviours, over)
    return {
      name, clip, tag = "Recover", behaviours = with({ RecoverBehavior {} }, behaviours),
      transitions = with(on_foot, {
        { "Locomotion", "Vertical > 0.5", duration = 0.12 },
        { "Idle", exitTime = over, duration = 0.15 },
      }),
    }
  end

  local standing = with(on_foot, { { "Locomotion", "not Stand", duration = 0.12 } })

  local states = {
    { "Idle", clips.idle, tag = "Idle", transitions = with(standing, own.from_idle) },
    {
      "Locomotion", tag = "Locomotion", x = "Horizontal", y = "Vertical",
      blend = gaits(clips, { { -1, "back" }, { 0, "idle", "turn" }, { 1, "walk" }, { 2, "trot" }, { 3, "run" } }),
      transitions = with(on_foot, { { "Idle", "Stand", duration = 0.2 } }),
    },
    take_off("Jump", clips.jump, 0),
    take_off("Leap", clips.run_jump, own.leap),
    {
      "Fall", clips.fall, tag = "Fall", behaviours = { FallBehavior { drag = 0.25 } },
      transitions = with(own.from_fall or {}, {
        { "Swim", "Swim", duration = 0.15 },
        { "Land", "not Fall", duration = 0.06 },
        { "Jump", { "_Jump", WEDGED }, duration = 0.06 },
      }),
    },
    recovering("Land", clips.land, { sound("creature/land", 0.5) }, 0.8),
    {
      "Swim", tag = "Swim", x = "Horizontal", y = "Vertical",
      blend = with(gaits(clips, { { 1, "swim" } }), { { clips.swim_idle, at = { 0, 0 } } }),
      behaviours = { RecoverBehavior { MaxDrag = 0 } },
      transitions = { { "Locomotion", "not Swim", duration = 0.3 }, { "Swim Jump", "_Jump", duration = 0.1 } },
    },
    {
      -- High enough for the quay.
      "Swim Jump", tag = "SwimJump",
      clip = with(clips.run_jump, { travel = { { 0, 0, 0, 0 }, { 0.4, 0, 2.7, 1.6 }, { 0.75, 0, 1.2, 3.6 }, smooth = true } }),
      behaviours = { JumpBehaviour { JumpMultiplier = 0 }, sound("creature/swim", 0.8) },
      transitions = { { "Land", "not Swim", duration = 0.1 }, { "Swim", exitTime = 0.95, duration = 0.25 } },
    },
  }

  return states, standing, recovering
end
