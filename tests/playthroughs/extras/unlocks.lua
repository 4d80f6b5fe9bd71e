-- Each locked thing is refused until its rule is met, and its box opens at that moment.
local deer, zones, equipment, extras = require "lib/deer", require "lib/zones", require "lib/equipment", require "lib/extras"
local fight = require "lib/fight"

extras.launch()
local function skin() return find("DMesh").CurrentSkinType end
local function says_locked(type) return named(type .. " Text") and named("Locked") and find("DLCTextObjects").Description_Locked.active end

zones.enter("DLC_Skin_Tiger")
screenshot("tiger_zone")
tap("F") wait(0.2)
assert(skin() == "Tiger", "the tiger needs no earning")

for _, case in ipairs { { "Bear", "Town_Musicians_of_Bremen" }, { "Giraffe", "The_Trudeer_Show" } } do
  local type, before = "DLC_Skin_" .. case[1], skin()
  zones.enter(type)
  tap("F") wait(0.2)
  assert(skin() == before and says_locked(type) and extras.is_shut(type), type .. " should be locked")
  if case[1] == "Bear" then screenshot("locked_zone") end
  extras.achieve(case[2])
  assert(not extras.is_shut(type), "the box stayed shut")
  tap("F") wait(0.2)
  assert(skin() == case[1])
end
zones.enter("DLC_Skin_You")
tap("F") wait(0.2)
assert(skin() == "You")

extras.walk_to_box("DLC_KoalaBeam")
tap("F") wait(0.2)
assert(equipment.worn() == "" and says_locked("DLC_KoalaBeam"), "a locked piece was taken")
local koala = extras.enemies("Koala_Big")[1]
deer.place(koala.object.position.x - 6, koala.object.position.z, 90)
deer.hub().IsNoDamage = true  -- sets the stage: the deer outlasts the koala's stare
fight.butt_to_death(koala, 90)
deer.hub().IsNoDamage = false
assert(not extras.is_shut("DLC_KoalaBeam") and extras.is_shut("DLC_KoalaBeam_Holo"))
extras.take("DLC_KoalaBeam")
deer.place(122, 48, 90)
screenshot("row")

quit()
extras.launch()
assert(not extras.is_shut("DLC_KoalaBeam") and not extras.is_shut("DLC_Skin_Bear") and extras.is_shut("DLC_Chainsaw"), "after a restart")
