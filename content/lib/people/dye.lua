-- Colours that "materials/body" multiplies by a person's own. The alpha says by which.
return {
  skin = "#FFFFFF01", shade = "#EBD2C801", nose = "#FFE4DC01", blush = "#FFCFCB01", lips = "#DCA8A801", lipstick = "#E690A001",
  eye = "#FFFFFF02",
  hair = "#FFFFFF03", darkHair = "#B8B0B003",
  underwear = "#FFFFFF04",
}
