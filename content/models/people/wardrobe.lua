-- Everything that each body can wear, in the order of its saved index, and what a random person may get.
-- Gives { male =, female = }, each with its `parts` (models by name), its `wardrobe` and the presets' `names`.

local build, model = require "lib/people/build", require "lib/people/morphs"
local body = require "models/people/body"

local HAIR = {
  male = { "parted", "spiky", "quiff", "bowl", "curls", "crest", "thinning", "long", "ponytail", "bun", "bob" },
  female = { "bob", "long", "ponytail", "bun", "curls", "pigtails", "parted", "bowl", "spiky", "crest", "quiff" },
}
local BEARDS = { "moustache", "full", "goatee", "chinstrap", "handlebar", "wizard" }
local HATS = { "cap", "beanie", "straw", "cone", "crown", "topper", "horns", "helmet" }
local ACCESSORIES = { "glasses", "shades", "frames", "scarf", "headphones", "clown_nose", "eye_patch", "bow_tie", "backpack", "swim_ring" }
local SHIRTS = { "tee", "sailor", "blouse", "office", "vest", "holiday", "hoodie", "suit", "jumper", "jacket", "gown", "spacesuit",
                 "raincoat", "dotty", "hero" }
local PANTS = { "jeans", "shorts", "slacks", "cords", "joggers", "flares", "cropped", "army", "whites", "trunks", "tutu", "skirt",
                "pyjamas", "breeches", "long_skirt" }
local SHOES = { "trainers", "brogues", "wellies", "clown", "boots", "flippers", "pumps" }
local TOO_TALL_FOR_A_HAT = { spiky = true, quiff = true, curls = true, crest = true, bun = true }

local function presets(b, file, names, covers)
  local designs = require("models/people/" .. file)
  return each(names, function(name)
    local design = designs[name]
    return { model = model(type(design) == "table" and design.make(b) or design(b)), covers = covers }
  end)
end

local function generator(sex)
  local female = sex == "female"
  local tall = each(HAIR[sex], function(name, i) return TOO_TALL_FOR_A_HAT[name] and { "Hair", i - 1 } or nil end)
  return {
    ranges = {
      Hair = { 0, female and 6 or 8 }, Beard = { female and -1 or 0, female and 0 or #BEARDS }, Hat = { 0, #HATS },
      Accessory = { 0, #ACCESSORIES }, Shirt = { female and 5 or 0, #SHIRTS - 1 }, Pants = { 0, #PANTS }, Shoes = { 0, #SHOES },
    },
    skinColors = { { "#FFDFC4", "#F2BE98" }, { "#EDB98A", "#C98C5C" }, { "#C08A64", "#8C6048" } },
    hairColors = { { "#2E2530", "#6B4229" }, { "#7A4A2A", "#D2742F" }, { "#D9A548", "#F6DE8E" }, { "#9A979E", "#EFEBE4" }, { "#E86A9A", "#5B8FE0" } },
    eyeColors = { { "#52372C", "#9A6A36" }, { "#3F8F58", "#4285CC" } },
    exclusions = each(HATS, function(_, i) return { "Hat", i - 1, conditions = with(tall, { { "Accessory", 4 } }) } end),
  }
end

local function fit(sex)
  local b, parts = build(sex, true), {}
  for name, part in pairs(body) do parts[name] = model(part(b)) end
  return {
    parts = parts,
    names = { Hair = HAIR[sex], Beard = BEARDS, Hat = HATS, Accessory = ACCESSORIES, Shirt = SHIRTS, Pants = PANTS, Shoes = SHOES },
    wardrobe = {
      generator = generator(sex),
      presets = {
        Hair = presets(b, "hair", HAIR[sex]), Beard = presets(b, "beards", b.female and {} or BEARDS), Hat = presets(b, "hats", HATS),
        Accessory = presets(b, "accessories", ACCESSORIES), Shirt = presets(b, "shirts", SHIRTS, { "Chest", "Stomach" }),
        Pants = presets(b, "pants", PANTS, { "Hips" }), Shoes = presets(b, "shoes", SHOES, { "Feet" }),
      },
    },
  }
end

return { male = fit "male", female = fit "female" }
