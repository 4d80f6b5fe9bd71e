-- The upright body's animator graph. `fit` adapts each clip to whoever wears it.

local moves, climbs = require "animation/creature/human/moves", require "animation/creature/human/climbs"

local function fitted(clips, fit)
  local result = {}
  for name, clip in next, clips do result[name] = fit(clip) end
  return result
end

local function climbing(c)
  local function shimmy(name, hold)
    local left, right = c[hold .. "_left"], c[hold .. "_right"]
    return { "Climb." .. name, x = "Horizontal", blend = { { left, -2, speed = 2 }, { left, -1 }, { c[hold], 0 }, { right, 1 }, { right, 2, speed = 2 } } }
  end
  return with({
    shimmy("Braced", "braced"), shimmy("Hanging", "hang"),
    { "Climb.LookToJump", x = "Horizontal", blend = { { c.look_left, -1 }, { c.braced, 0 }, { c.look_right, 1 } } },
    { "Climb.Ladder", x = "Forward", blend = { { c.ladder_down, -1 }, { c.ladder, 0 }, { c.ladder_up, 1 } } },
  }, each({
    { "Brace From Down", "braced_catch" }, { "Brace From Top", "braced_catch_from_top" }, { "Begin Hang", "hang_catch" },
    { "Drop from braced", "braced_drop" }, { "Drop from Hang", "hang_drop" },
    { "Brace Climb Up", "braced_climb_up" }, { "Hang Climb Up", "hang_climb_up" },
    { "Hop Up", "hop_up" }, { "Brace Jump Back", "jump_back" }, { "Jump Left", "jump_left" }, { "Jump Right", "jump_right" },
    { "Hang to Braced", "hang_to_braced" }, { "Braced to Hang", "braced_to_hang" },
    { "Braced Turn Left", "braced_turn_left" }, { "Braced Turn Right", "braced_turn_right" },
    { "Hang Turn Left", "hang_turn_left" }, { "Hang Turn Right", "hang_turn_right" },
    { "Drop to Ledge Bellow", "drop_to_ledge" }, { "Step Up", "step_up" }, { "Lower Climb", "lower_climb" },
  }, function(row) return { "Climb." .. row[1], c[row[2]] } end))
end

local function whole_body(m)
  local gestures = { { "Greet", "Greet", duration = 0.15 }, { "Dance", "Dance", duration = 0.15 } }
  local function ending(name, clip)
    return { name, clip, transitions = with(gestures, { { "Grounded", exitTime = 0.85, duration = 0.12 } }) }
  end
  return {
    { "Grounded", x = "Turn", y = "Forward", behaviours = { DHumanBehaviour {} }, transitions = gestures, blend = {
      { m.idle, at = { 0, 0 } }, { m.turn_left, at = { -1.5, 0 } }, { m.turn_right, at = { 1.5, 0 } },
      { m.walk, at = { 0, 0.25 } }, { m.trot, at = { 0, 0.6 } }, { m.run, at = { 0, 1 } },
      { m.run_left, at = { -0.8, 1 } }, { m.run_right, at = { 0.8, 1 } },
    } },
    ending("Rise", m.rise), ending("Greet", m.greet), ending("Dance", m.dance),
    { "Roll", m.roll, behaviours = { DRollingStateBehavior {} } },
    { "Air.Jump", m.jump, behaviours = { DeerJumpBehaviour { isHuman = true } } }, { "Air.Falling", m.fall }, { "Air.Hard Landing", m.hard_landing },
  }
end

-- A blow always plays out, so that its hit window closes.
local function upper_body(m)
  local rest = { "Rest", exitTime = 0.95, duration = 0.12 }
  local function punch(name, clip, following)
    return { name, clip, transitions = { { following, "IsAttacking", exitTime = 0.9, duration = 0.03 }, rest } }
  end
  return {
    { "Rest", transitions = { { "Jab 1", "IsAttacking", duration = 0.04 } } },
    punch("Jab 1", m.jab_right, "Jab 2"), punch("Jab 2", m.jab_left, "Jab 3"), punch("Jab 3", m.jab_right, "Jab 4"),
    punch("Jab 4", m.jab_left, "Hammer"), punch("Hammer", m.hammer, "Jab 1"),
    { "Katana", m.katana, transitions = { rest } }, { "Saber", m.saber, transitions = { rest } },
  }
end

return function(fit)
  local m = fitted(moves, fit)
  return {
    parameters = {
      Forward = "Float", Turn = "Float", Horizontal = "Float", Vertical = "Float", IsAttacking = "Bool", DStateChanged = "Trigger",
      Roll = "Trigger", Greet = "Trigger", Dance = "Trigger", Sword = "Trigger", Lightsaber = "Trigger",
    },
    layers = {
      { name = "Base", ikPass = true, states = with(whole_body(m), climbing(fitted(climbs, fit))),
        any = { { "Grounded", "DStateChanged", duration = 0, toSelf = true }, { "Rise", "Roll", duration = 0, toSelf = true } } },
      { name = "Blows", weight = 1, mask = { "Spine" }, states = upper_body(m),
        any = { { "Katana", "Sword", duration = 0.05, toSelf = true }, { "Saber", "Lightsaber", duration = 0.05, toSelf = true } } },
    },
  }
end
