-- The pop-ups that describe extra equipment and skins, or say how to earn them.
local style, w, terms = require "ui/style", require "ui/widgets", require "text/extras"

local EQUIPMENT = { "DLC_Chainsaw", "DLC_GatlingGun", "DLC_KoalaBeam", "DLC_KoalaBeam_Holo", "DLC_GoldenGun", "DLC_Sushi", "NoDamage", "MaxPower" }
local SKINS = { "DLC_Skin_Tiger", "DLC_Skin_Bear", "DLC_Skin_You", "DLC_Skin_Giraffe" }

-- Below the disaster level and the count of enemies, which stay readable while one is up.
local function popups(types)
  local by_type = {}
  return by_type, each(types, function(type)
    local term, can_lock = "extras/" .. type, terms[type .. "_Locked"] ~= nil
    by_type[type] = ref(type .. " Text")
    return w.panel(type .. " Text") {
      active = false, anchor = "top", at = { 0, -148 }, size = { 560, 112 }, radius = 22, outline = 4, blocksPointer = false,
      DLCTextObjects { move = { 0, 260, 0 }, Title = ref "Title", Description = ref "Description", Description_Locked = can_lock and ref "Locked" or nil },
      w.text "Title" { inset = { 20, 8, 20, 68 }, term = term, bold = true, fontSize = 28, color = style.orange },
      w.text "Description" { inset = { 20, 44, 20, 8 }, term = term .. "_About", fontSize = 21 },
      can_lock and w.text "Locked" { inset = { 20, 8, 20, 8 }, term = term .. "_Locked", bold = true, fontSize = 24 },
    }
  end)
end

local equip_texts, equip_panels = popups(EQUIPMENT)
local skin_texts, skin_panels = popups(SKINS)

return w.canvas "Extra Texts" {
  order = style.order.hud + 1, DLCCanvas { EquipTexts = equip_texts, SkinTexts = skin_texts }, equip_panels, skin_panels,
}
