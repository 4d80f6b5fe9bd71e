-- The clips of anything on two legs, as makers by name.

local gait, poser = require "lib/rigs/gait", require "lib/rigs/poser"
local wave = poser.wave

local makers = {}

-- Each arm is { degrees forward, degrees outward, the elbow's bend }.
local function arms(left, right, pose)
  return with(pose, {
    LeftUpperArm = { -left[1], 0, -left[2] }, LeftForearm = { -left[3], 0, 0 },
    RightUpperArm = { -right[1], 0, right[2] }, RightForearm = { -right[3], 0, 0 },
  })
end

-- `bob` is how far the hips rise over the planted foot: a walker vaults, and a runner sinks.
local function add_gait(name, look)
  gait.add_with_turns(makers, name, function(rig, side)
    local direction = name == "back" and -1 or 1
    local function body(t)
      local swing, bank = direction * wave(t - 0.25), look.lean * side
      return arms({ look.swing * swing, 5, look.elbow + 14 * swing }, { -look.swing * swing, 5, look.elbow - 14 * swing }, {
        move = { -0.015 * wave(t) + bank / 70, look.bob * wave(2 * t) - look.crouch, 0 },
        Pelvis = { look.lean / 2, -7 * swing, -2 * wave(t) - bank },
        Spine = { look.lean / 2, 7 * swing, 2 * wave(t) }, Chest = { 1.5 * wave(2 * t), 7 * swing + 8 * side, 0 },
        Head = { -0.7 * look.lean, 14 * side - 6 * swing, 0 },
      })
    end
    local step = { lift = look.lift, curl = look.curl, peak = 0.7 }
    return { speed = direction * rig.speeds[name], turnRate = 90 * side * direction, duty = look.duty, sweep = look.sweep,
             body = body, feet = { LeftFoot = with(step, { 0 }), RightFoot = with(step, { 0.5 }) } }
  end)
end

add_gait("walk", { duty = 0.54, sweep = 0.8, lift = 0.11, curl = 28, bob = 0.028, crouch = 0.036, lean = 3, swing = 26, elbow = 20 })
add_gait("back", { duty = 0.54, sweep = 0.6, lift = 0.09, curl = 15, bob = 0.016, crouch = 0.03, lean = 0, swing = 14, elbow = 24 })
add_gait("trot", { duty = 0.33, sweep = 0.85, lift = 0.28, curl = 55, bob = -0.035, crouch = 0.045, lean = 8, swing = 36, elbow = 75 })
add_gait("run", { duty = 0.23, sweep = 0.95, lift = 0.46, curl = 85, bob = -0.045, crouch = 0.05, lean = 15, swing = 58, elbow = 85 })

function makers.idle(rig)
  return poser.bake(rig, { length = 4, loop = true, samples = 32 }, function(t)
    local breath, sway = wave(2 * t), wave(t)
    local arm = { 2 * breath, 3 + breath, 10 }
    return arms(arm, arm, {
      move = { 0.018 * sway, -0.008 + 0.003 * breath, 0 }, Pelvis = { 0, 0, 1.5 * sway },
      Chest = { -1.5 * breath, 0, -2 * sway }, Head = { breath, 9 * wave(t - 0.25), 0 },
    })
  end)
end

function makers.fall(rig)
  return poser.bake(rig, { length = 0.7, loop = true }, function(t)
    local function arm(phase) return { 25 * wave(phase), 105 + 22 * wave(phase - 0.25), 25 } end
    local function foot(phase, x) return { x, 0.2 + 0.12 * wave(phase), 0.18 * wave(phase - 0.25), 30 } end
    return arms(arm(t), arm(t + 0.5), {
      Chest = { 6, 6 * wave(t), 0 }, Head = { 14, 0, 0 }, LeftFoot = foot(t + 0.5, -0.06), RightFoot = foot(t, 0.06),
    })
  end)
end

local STAND = arms({ 0, 3, 10 }, { 0, 3, 10 }, {})
local CROUCH = arms({ -30, 14, 35 }, { -30, 14, 35 }, {
  move = { 0, -0.26, -0.1 }, Pelvis = { 18, 0, 0 }, Spine = { 12, 0, 0 }, Head = { -20, 0, 0 } })

-- It has no root motion: whoever jumps gives the body its speed.
function makers.jump(rig)
  local stretch = arms({ 150, -10, 15 }, { -30, 20, 40 }, {
    Chest = { -8, 10, 0 }, LeftFoot = { 0, 0.04, -0.2, 55 }, RightFoot = { 0, 0.42, 0.2, 25 } })
  local float = arms({ 25, 60, 35 }, { 10, 55, 35 }, {
    Spine = { 8, 0, 0 }, LeftFoot = { 0, 0.26, -0.15, 40 }, RightFoot = { 0, 0.2, 0.18, 10 } })
  return poser.keyed(rig, { length = 0.75, { 0, CROUCH }, { 0.25, stretch }, { 0.5, stretch }, { 1, float } })
end

function makers.land(rig)
  return poser.keyed(rig, { length = 0.4, { 0, STAND }, { 0.25, CROUCH }, { 1, STAND } })
end

function makers.hit(rig)
  local recoil = arms({ 55, 35, 40 }, { 40, 45, 55 }, {
    move = { 0, -0.07, -0.12 }, Spine = { -14, 0, 0 }, Chest = { -10, 14, 0 }, Head = { -22, 0, 10 } })
  local double = arms({ 20, 5, 70 }, { 20, 5, 70 }, { move = { 0, -0.08, -0.08 }, Spine = { 16, 0, 0 }, Head = { 12, 0, 0 } })
  return poser.keyed(rig, { length = 0.55, { 0, STAND }, { 0.18, recoil }, { 0.55, double }, { 1, STAND } })
end

-- A right-handed punch, which lands at 0.45 of the clip.
function makers.attack(rig)
  local wind_up = arms({ 55, 5, 80 }, { -35, 35, 115 }, {
    move = { 0, -0.06, -0.06 }, Pelvis = { 0, 18, 0 }, Chest = { -4, 26, 0 }, Head = { 0, -40, 0 },
    LeftFoot = { 0, 0.1, 0.12 } })
  local punch = with(arms({ -20, 15, 100 }, { 0, 0, 4 }, {
    move = { 0, -0.12, 0.2 }, Pelvis = { 8, -18, 0 }, Chest = { 6, -26, 0 }, Head = { -10, 40, 0 },
    LeftFoot = { 0, 0, 0.42 } }), { RightUpperArm = { -100, 32, 0 } })
  local recover = with(STAND, { move = { 0, -0.03, 0.06 }, LeftFoot = { 0, 0.08, 0.16 } })
  return poser.keyed(rig, {
    length = 0.65, { 0, STAND }, { 0.28, wind_up }, { 0.45, punch }, { 0.6, punch }, { 0.85, recover }, { 1, STAND },
  })
end

return makers
