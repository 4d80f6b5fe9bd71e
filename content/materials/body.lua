-- Skin, eyes, hair and underwear take their colours from here, and each person has a copy.
return {
  keywords = { "_EMISSION", "BODY_COLORS" },
  properties = {
    _SkinColor = { 0.96, 0.76, 0.61, 1 }, _EyeColor = { 0.25, 0.5, 0.72, 1 },
    _HairColor = { 0.45, 0.28, 0.18, 1 }, _UnderpantsColor = { 0.9, 0.33, 0.3, 1 },
  },
}
