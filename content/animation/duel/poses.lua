-- The poses that the duel's fighters and its cut-scenes share.

local poses = require "animation/creature/human/poses"

local FEET = { LeftFoot = { -0.1, 0, 0.3 }, RightFoot = { 0.12, 0, -0.3 } }
local duel = { FEET = FEET }

function duel.guard(bob)
  return poses.arms({ 55, 8, 95 }, { 28, 14, 120 }, with(FEET, { move = { 0, -0.13 + 0.035 * bob, 0 }, Spine = { 8, 14, 0 }, Head = { -4, -14, 0 } }))
end

duel.REEL = poses.both_arms({ 50, 55, 25 }, with(FEET, {
  move = { 0, -0.12, -0.2 }, Spine = { -18, 0, 0 }, Chest = { -18, 0, 0 }, Head = { -30, 0, 0 }, Jaw = { 35, 0, 0 } }))

duel.FLAT = poses.both_arms({ 0, 85, 10 }, {
  move = { 0, -0.85, -0.5 }, Pelvis = { -88, 0, 0 }, Head = { 14, 40, 0 }, Jaw = { 25, 0, 0 },
  LeftFoot = { -0.2, 0.05, 0.42, -70 }, RightFoot = { 0.2, 0.05, 0.42, -70 } })

duel.FLEX = with(poses.both_arms({ 0, 92, 0 }, poses.STAND), {
  move = { 0, -0.16, 0 }, LeftForearm = { 0, 0, -105 }, RightForearm = { 0, 0, 105 }, Chest = { -12, 0, 0 },
  LeftFoot = { -0.25, 0, 0 }, RightFoot = { 0.25, 0, 0 } })

return duel
