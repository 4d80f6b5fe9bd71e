-- For playthroughs with the creature standing up.
local deer = require "lib/deer"

local human = {}

-- The City, with nobody in the way and no police to come.
function human.launch(content)
  launch { scene = "City", content = content }
  deer.hub().IsNoDamage = true
  find("ThrillManager").maxLevel = "E"
  for _, name in ipairs { "Civilians", "Residents", "Traffic" } do
    if named(name) then named(name).active = false end
  end
end

function human.body() return deer.hub().DHumanScript.object end
function human.position() return human.body().position end
function human.heading() return human.body().rotation.y end

function human.bone(name, under)
  for _, child in ipairs((under or human.body()).children) do
    local found = child.name == name and child or human.bone(name, child)
    if found then return found end
  end
end

-- Whether that part of the creature is switched on. Figures about the town use the same names.
function human.shows(name)
  local part = assert(human.bone(name, deer.hub().object), name)
  while part and part.active do part = part.parent end
  return not part
end

-- The animator state that the active ability has asked for.
function human.doing()
  local ability = find("DHuman").object:get("ThirdPersonEngine").ActiveAbility
  return ability and ability.m_CurrentStatePlaying
end

function human.wait_for(state, seconds)
  local reached = pcall(wait_until, function() return human.doing() == state end, seconds or 3)
  local at = human.position()
  assert(reached, ("wanted %s, but is in %s at %.2f, %.2f, %.2f"):format(state, human.doing(), at.x, at.y, at.z))
end

local function near(a, b, margin) return math.abs(a - b) < margin end

function human.faces(heading) return near((human.heading() - heading + 180) % 360, 180, 3) end

function human.ledge() return find("ClimbingAbility").CurrentLedgeTransform end

-- Of the skeleton under `skin`, by default the one that every skin but You wears, whose hands are `ahead` metres in
-- front of its feet.
function human.assert_hands_on_ledge(skin, ahead)
  for _, side in ipairs { "LeftHand", "RightHand" } do
    local hand, body, forward = human.bone(side, skin).position, human.position(), human.body().forward
    local reach = (hand.x - body.x) * forward.x + (hand.z - body.z) * forward.z
    assert(near(hand.y, human.ledge().position.y + 0.05, 0.08) and near(reach, ahead or 0.38, 0.06),
      ("%s is %.2f above the ledge and %.2f ahead"):format(side, hand.y - human.ledge().position.y, reach))
  end
end

function human.hold(name, seconds)
  key(name, true)
  wait(seconds or 0.08)
  key(name, false)
end

-- Puts the deer there, and stands it up. It stays up until the key is let go.
function human.stand_at(x, z, yaw, y)
  key("Left Shift", false)
  wait_until(function() return deer.state() == "Normal" end, 4)
  deer.place(x, z, yaw, y)
  wait(0.2)
  key("Left Shift", true)
  wait(0.6)
  assert(deer.state() == "Human")
end

return human
