return {
  require "scenes/gallery",
  require "scenes/widgets",
  override "Widgets/Sky" { active = false },
}
