-- The key count on the HUD, and the panel that offers to spend keys. `rooms` is the KeyManager's ShowingDictionary.
local icons, pictures = require "ui/icons", require "ui/touch_icons"
local style, w = require "ui/style", require "ui/widgets"

local function content(name, term, buttons)
  return w.group(name) {
    active = false, CanvasGroup { alpha = 0 }, SelectableButtonParent {},
    w.picture "Key" { at = { 0, 70 }, size = { 100, 100 }, sprite = pictures.key },
    w.text "Text" { at = { 0, -24 }, size = { 540, 80 }, term = term, fontSize = 28, bold = true },
    w.group "Buttons" { anchor = "bottom", at = { 0, 28 }, size = { 560, 68 }, UIStack { horizontal = true, spacing = 30, align = 0.5 }, buttons },
  }
end

local function button(name, icon, action)
  return w.button(name) { size = { 240, 66 }, term = "zones/" .. name, icon = icon, left = -1, right = 1, choose = call("/Keys", action) }
end
local leave = button("Leave", icons.close, "KeyManager.PanelClose")

return function(rooms)
  return {
    override "Game UI/HUD" { w.group "Key Count" {
      anchor = "top_left", at = { 104, -80 }, size = { 130, 44 },
      w.picture "Icon" { anchor = "left", size = { 44, 44 }, sprite = pictures.key },
      w.title "Number" { inset = { 50, 0, 0, 0 }, fontSize = 28, align = "left" },
    } },
    w.canvas "Keys" {
      order = style.order.panel,
      KeyManager {
        ShowingCheckPanel = ref "Panel", More3 = ref "//More3", Less3 = ref "//Less3",
        keyCount = ref "/Game UI//Key Count/Number", ShowingDictionary = rooms,
      },
      w.dim "Panel" {
        active = false, UIAnimation { duration = 0 },
        w.panel "Card" {
          size = { 620, 380 }, title = "zones/Locked", titleSize = { 420, 68 },
          content("More3", "zones/Enough", { button("Open", icons.check, "KeyManager.Unlock"), leave }),
          content("Less3", "zones/TooFew", { leave }),
        },
      },
    },
  }
end
