-- The enemy count editor's panel for a spawn table: a row for each kind, and a column for each disaster level.
local faces, icons = require "ui/pictures/faces", require "ui/icons"
local style, w = require "ui/style", require "ui/widgets"

local LEVELS = { { "D", style.green }, { "C", style.teal }, { "B", style.orange }, { "A", style.red } }
local FACES = {
  Sheep = faces.sheep, Car_Panda = faces.panda, Car_Panda_2 = faces.panda, Rabbit = faces.rabbit, Rabbit_2 = faces.rabbit,
  Koala_Big_Future_Mini = faces.koala,
}
local COLUMN, ROW = 128, 82

local function cell(kind, level, x, y)
  return w.group(kind .. " " .. level) {
    at = { x, y }, size = { 100, 56 },
    SelectableButton {
      selectedMark = ref "Mark", ChoosedEvent = call("Count", "EnemyCountChanger.SelectInputField"),
      nextLeft = -1, nextRight = 1, nextUp = -#LEVELS, nextDown = #LEVELS,
    },
    w.focus "Mark" { radius = 10, inset = -6, arrow = 28 },
    w.field "Count" {
      size = { 100, 56 }, digits = true, limit = 3, ended = call(".", "EnemyCountChanger.ValueChanged"),
      EnemyCountChanger { disasterLevel = level, enemyType = kind },
    },
    override "Count/Label" { UIText { align = { 0.5, 0.5 }, size = 30, bold = true } },
  }
end

-- A kind without a face of its own is a bigger sheep.
local function portrait(kind, y)
  local size = FACES[kind] and 68 or 80
  return w.picture(kind) {
    at = { -2.15 * COLUMN, y }, size = { size, size }, sprite = FACES[kind] or faces.sheep,
    not FACES[kind] and w.picture "Might" { anchor = "bottom_right", size = { 38, 38 }, sprite = icons.bolt },
  }
end

local function counts(kinds)
  local function x(column) return (column - 2.1) * COLUMN end
  local function y(row) return (#kinds / 2 - row) * ROW + 6 end
  return {
    each(LEVELS, function(level, column)
      return w.box(level[1]) {
        at = { x(column), y(0) - 4 }, size = { 58, 58 }, radius = 29, color = level[2], outline = 4,
        w.title "Letter" { text = level[1], fontSize = 36 },
      }
    end),
    each(kinds, function(kind, row)
      return {
        w.box "Stripe" { at = { 0, y(row) }, size = { 660, ROW - 8 } }, portrait(kind, y(row)),
        each(LEVELS, function(level, column) return cell(kind, level[1], x(column), y(row)) end),
      }
    end),
  }
end

local function button(name, y, icon, choose)
  return w.button(name) { at = { 0, y }, size = { 220, 60 }, term = "enemies/" .. name, icon = icon, choose = choose }
end

-- It dims the half of the panel that the selection is not in, and a press on it moves the selection there.
local function cover(name, to_counts)
  return w.box(name) {
    inset = -12, color = "#FFF6DF90", blocksPointer = true,
    UIButton { onClick = call("/", "EnemyEditorManager.ChangeSettings", to_counts) },
  }
end

return function(spawn_table)
  local kinds = each(spawn_table.A.EnemySpawnCountList, function(pair) return pair[1] end)
  return w.canvas "Enemy Editor" {
    order = style.order.panel,
    EnemyEditorManager {
      CanvasGroup = ref "Panel", EnemyEditorMenuGroup = ref "//Menu", EnemyEditorContentsGroup = ref "//Counts",
      editorCover = ref "//Counts Cover", editorButtonCover = ref "//Menu Cover",
    },
    w.dim "Panel" {
      active = false, CanvasGroup {},
      w.panel "Card" {
        at = { 0, -10 }, size = { 1020, 560 }, title = "enemies/Editor", titleSize = { 440, 68 },
        w.text "Hint" { anchor = "top", at = { 0, -46 }, size = { 900, 36 }, term = "enemies/Hint", color = style.muted },
        w.group "Menu" {
          at = { -355, -40 }, size = { 250, 240 }, SelectableButtonGroup {},
          button("Edit", 80, icons.hand, call("/", "EnemyEditorManager.ChangeSettings", true)),
          button("Reset", 0, icons.restart, call("/", "EnemyEditorManager.Reset")),
          button("Close", -80, icons.close, call("/", "EnemyEditorManager.PanelClose")),
          cover("Menu Cover", false),
        },
        w.group "Counts" { at = { 145, -30 }, size = { 660, 420 }, SelectableButtonGroup {}, counts(kinds), cover("Counts Cover", true) },
      },
    },
  }
end
