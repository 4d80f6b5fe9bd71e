-- A roll begun just after a blow keeps the creature safe for the whole roll, not only for what is left of the blow's window.
local human = require "lib/human"

human.launch()
local hitbox = find("DHitbox")
human.stand_at(-50, 0, 90)

-- The blow sets the stage; the roll that overlaps its window is the player's.
assert(hitbox:GetDamage(1, false) and hitbox.IsInvincible)  -- sets the stage
wait(0.37)
tap("C")
human.wait_for("Roll", 0.5)
local rolled = 0
while hitbox.IsInvincible do
  frames(1)
  rolled = rolled + 1
end
assert(rolled >= 27 and rolled <= 31, "safe for " .. rolled .. " frames of the roll")
