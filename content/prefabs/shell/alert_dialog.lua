local w, style, icons = require "ui/widgets", require "ui/style", require "ui/icons"

return w.canvas "Alert Dialog" {
  order = style.order.overlay - 1,
  AlertDialog { titleLabel = ref "Card/Heading/Label", textLabel = ref "Card/Message" },
  w.dim "Dim" {},
  w.panel "Card" {
    size = { 620, 320 }, titleText = "",
    w.text "Message" { inset = { 40, 56, 40, 110 }, fontSize = 28 },
    w.plain_button "Dismiss" {
      anchor = "bottom", at = { 0, 30 }, size = { 240, 62 }, color = style.yellow, icon = icons.check, term = "title/OK",
      click = call("/", "AlertDialog.Dismiss"),
    },
  },
}
