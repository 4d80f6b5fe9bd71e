-- What a blow does by skin and by state, and the changes of state that the creature refuses.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
local status, hitbox, mesh = find("DStatus"), find("DHitbox"), find("DMesh")
local function health() return status.DeerHP end
local function after_the_window() wait(0.6) end

human.stand_at(-50, 0, 90)
status:ChangeHeartSize(4)
status.Durability = 2
for _, case in ipairs {
  { skin = "Bear", damage = 50, taken = false, left = 120 },
  { skin = "Deer", damage = 10, taken = true, left = 115 },
  { skin = "You", damage = 1, taken = true, left = 15 },
} do
  mesh:SkinChange_ByType(case.skin)
  assert(hitbox:GetDamage(case.damage, false) == case.taken and health() == case.left, case.skin .. " " .. health())
  after_the_window()
end
assert(deer.state() == "Human")
mesh:SkinChange_ByType("Deer")
assert(hitbox:GetDamage(10, false) and not hitbox:GetDamage(10, false) and health() == 10, "a second blow at once is refused")
after_the_window()

-- A throw while upright does nothing, yet holds off the next throw for a second.
assert(hitbox:GetDamage(1, true) and deer.state() == "Human")
key("Left Shift", false)
wait_until(function() return deer.state() == "Normal" end, 0.5)
after_the_window()
assert(hitbox:GetDamage(1, true) and deer.state() == "Normal", "thrown again within a second")
after_the_window()
assert(hitbox:GetDamage(1, true))
wait(0.2)
assert(deer.state() == "Ragdoll")

key("Left Shift", true) wait(0.3)
assert(deer.state() == "Ragdoll", "it cannot stand up as a human while limp")
key("Left Shift", false)
deer.hub():SetPosition_Air()
frames(1)
assert(deer.state() == "Normal" and deer.position().y > 990, "lifted out of the ragdoll " .. deer.position().y)
deer.place(-50, 0, 90)

-- Photo mode is left for all fours, even when it was entered standing up.
human.stand_at(-50, 0, 90)
tap("V") wait(0.2)
assert(deer.state() == "Photo")
tap("V") wait(0.2)
assert(deer.state() == "Normal")
key("Left Shift", false)

status:ChangeHeartSize(3)
mesh:SkinChange_ByType("You")
assert(hitbox:GetDamage(1, false) and health() == 0 and deer.state() == "Dead", "any blow kills You")
