-- The panels that both mini-games have. Their calls go to the top-level object "Flow".
local icons, style, w = require "ui/icons", require "ui/style", require "ui/widgets"

local panels = {}

function panels.term(name) return "minigames/" .. name end

-- A page for each picture, with the texts `title`1, `title`2 and so on. Gives the panel and the flow's fields.
function panels.description(title, pictures)
  local function page(sprite, index)
    return w.group("Page " .. index) {
      w.picture "Picture" { at = { 0, 70 }, size = { 520, 190 }, sprite = sprite },
      w.text "Text" { at = { 0, -80 }, size = { 640, 100 }, term = panels.term(title .. index), fontSize = 28, bold = true },
      w.text "Number" { anchor = "bottom", at = { 0, 24 }, size = { 100, 34 }, text = index .. " / " .. #pictures, color = style.muted },
    }
  end
  local panel = w.dim "Description" {
    w.panel "Card" {
      size = { 720, 460 }, title = panels.term(title), titleSize = { 380, 72 }, each(pictures, page),
      w.prompt "Key" { anchor = "bottom_right", at = { -84, 26 }, size = { 84, 34 }, action = "Jump" },
      w.picture "Arrow" { anchor = "bottom_right", at = { -28, 20 }, size = { 46, 46 }, sprite = icons.right, UIPulse {} },
    },
  }
  return panel, {
    DiscrptionObject = ref "/Panels/Description",
    DiscriptionObjList = each(#pictures, function(index) return ref("/Panels/Description/Card/Page " .. index) end),
  }
end

-- A closed column of buttons. Each entry is { name, term, icon, call }.
function panels.menu(name, title, entries, placement)
  return w.group(name) {
    active = false, CanvasGroup { alpha = 0 }, SelectableButtonParent {},
    w.panel "Card"(with({
      size = { 440, 84 * #entries + (title and 84 or 44) }, title = title,
      w.group "Buttons" {
        inset = { 0, title and 50 or 16, 0, 16 }, UIStack { spacing = 14, align = 0.5 },
        each(entries, function(entry)
          return w.button(entry[1]) { size = { 360, 70 }, term = entry[2], icon = entry[3], choose = entry[4] }
        end),
      },
    }, placement)),
  }
end

panels.to_city = { "To City", panels.term "ToCity", icons.home, call("/Flow", "SceneChanger.Load_ForEvent", "City") }

function panels.pause(entry)
  return panels.menu("Pause", "menu/Paused", {
    { "Resume", "menu/Resume", icons.play, call("/Flow", "MenuCall.DoMenu", false) }, entry, panels.to_city,
  })
end

panels.pause_button = w.plain_button "Pause Button" {
  anchor = "top_right", at = { -24, -20 }, size = { 64, 64 }, icon = icons.pause, color = style.orange,
  click = call("/Flow", "MenuCall.DoMenu", true),
  w.prompt "Key" { anchor = "bottom", pivot = "top", at = { 0, -10 }, size = { 56, 26 }, action = "Menu" },
}

-- The object "Flow", with the scene's manager on it, and what else either scene needs.
function panels.flow(manager)
  return {
    object "Flow" { manager, MenuManagerWithoutUIManager { MenuParent = ref "/Panels/Pause" }, MenuCall {}, SceneChanger {} },
    prefab "prefabs/shell/bgm_manager" {},
    prefab "prefabs/shell/achievements" {},
  }
end

return panels
