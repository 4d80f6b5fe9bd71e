-- Othello's screen. Gives its two canvases, and the fields by which the manager knows them.
local faces, icons, panels = require "ui/pictures/faces", require "ui/icons", require "ui/minigames/panels"
local s, style, w = require "ui/shapes", require "ui/style", require "ui/widgets"

local BLACK, WHITE = "#3D3D4A", style.white

local function row_of(stones, arrow)
  return s.sprite {
    size = { 400, 146 },
    each(stones, function(color, index)
      local x = (index - (#stones + 1) / 2) * 92
      return { s.box(x, 0, 86, 86, 14, style.green, { outline = 4 }), color and s.circle(x, 0, 31, color, { outline = 4 }) }
    end),
    arrow and s.moved(icons.down, (arrow - (#stones + 1) / 2) * 92, 48, 0.5) or false,
  }
end

local description, fields = panels.description("Othello", {
  row_of({ BLACK, WHITE, false }, 3), row_of({ BLACK, WHITE, WHITE, BLACK }, 4), row_of { BLACK, BLACK, BLACK, WHITE },
})

local function announcement(names, options)
  return each(names, function(name)
    fields["TextObj_" .. name] = ref("/HUD/" .. name)
    return w.title(name)(with({ active = false, term = panels.term(name), wrap = false }, options))
  end)
end

local function herd(name, anchor, x, color, rim)
  return w.panel(name) {
    anchor = anchor, at = { x, 0 }, size = { 130, 180 }, blocksPointer = false,
    w.picture "Stone" { at = { 0, 36 }, size = { 84, 84 }, sprite = s.sprite { s.circle(0, 0, 44, rim, { outline = 5 }), s.circle(0, 0, 32, color) } },
    w.text "Count" { at = { 0, -46 }, size = { 110, 70 }, text = "2", fontSize = 54, bold = true },
  }
end

local retry = { "Retry", panels.term "Retry", icons.restart, call("/Flow", "OthelloManager.RetryButton") }

local canvases = {
  w.canvas "HUD" {
    order = style.order.hud,
    herd("Black", "left", 24, BLACK, style.blue), herd("White", "right", -24, WHITE, style.red),
    announcement({ "YouTurn", "CowTurn", "Player1Turn", "Player2Turn" }, { anchor = "top_left", at = { 28, -20 }, size = { 480, 60 }, fontSize = 38, align = "left" }),
    announcement({ "CantPutBlack", "CantPutWhite" }, { anchor = "top_left", at = { 28, -80 }, size = { 420, 44 }, fontSize = 28, align = "left", color = style.pink }),
    announcement({ "YouWin", "CowWin", "Player1Win", "Player2Win", "Draw" }, { at = { 0, 110 }, size = { 800, 120 }, fontSize = 84 }),
    panels.pause_button,
  },
  w.canvas "Panels" {
    order = style.order.menu,
    description,
    panels.menu("Modes", panels.term "ChooseMode", {
      { "Against Cow", panels.term "AgainstCow", faces.cow, call("/Flow", "OthelloManager.ChooseMode", true) },
      { "Two Players", panels.term "TwoPlayers", icons.person, call("/Flow", "OthelloManager.ChooseMode", false) },
    }),
    panels.menu("Result", nil, { retry, { "Quit", panels.term "ToCity", icons.home, call("/Flow", "OthelloManager.QuitButton") } }, { at = { 0, -80 } }),
    panels.pause(retry),
  },
}

return {
  canvases = canvases,
  fields = with(fields, {
    BattleChoiceObject = ref "/Panels/Modes", ResultObject = ref "/Panels/Result",
    blackCount = ref "/HUD/Black/Count", whiteCount = ref "/HUD/White/Count",
  }),
}
