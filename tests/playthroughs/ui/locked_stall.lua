-- At a piece still shut in its secret box nothing offers to equip it, by key or by touch; once earned, it is offered.
local extras, equipment = require "lib/extras", require "lib/equipment"

local function offered()
  return named("EquipButton") ~= nil or find("TouchButtonManager").Button_Action.IsEnabled
end

extras.launch()
extras.walk_to_box("DLC_KoalaBeam")
wait(0.5)
assert(extras.is_shut("DLC_KoalaBeam") and not offered(), "a locked piece is offered")
screenshot("locked")
tap("F") wait(0.2)
assert(equipment.worn() == "")

extras.enemies("Koala_Big")[1]:Die(false)  -- sets the stage: the piece earned
extras.walk_to_box("DLC_KoalaBeam")
wait(0.5)
assert(not extras.is_shut("DLC_KoalaBeam") and offered(), "an earned piece is not offered")
