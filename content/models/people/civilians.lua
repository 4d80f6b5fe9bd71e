-- The townspeople: a few fixed looks of each sex, on the skeleton of "lib/people/rig".

local P, figure = require "lib/palette", require "lib/people/figure"

local FAIR, TAN, DARK = "#FBD5B8", "#DDA273", "#A06F52"

local function all(sex, looks) return each(looks, function(look) return figure(with(look, { sex = sex })) end) end

return {
  male = all("male", {
    { skin = FAIR, hair = "parted", hairColor = P.brown, shirt = "suit", pants = "slacks", shoes = "brogues" },
    { skin = DARK, hair = "curls", hairColor = P.black, shirt = "hoodie", pants = "jeans", shoes = "trainers" },
    { skin = TAN, hair = "bowl", hairColor = P.orange, hat = "cap", shirt = "tee", pants = "shorts", shoes = "trainers" },
    { skin = FAIR, hair = "thinning", beard = "moustache", hairColor = P.concrete, shirt = "jumper", pants = "cords", shoes = "brogues" },
  }),
  female = all("female", {
    { skin = FAIR, hair = "bob", hairColor = P.black, shirt = "blouse", pants = "skirt", shoes = "pumps" },
    { skin = TAN, hair = "ponytail", hairColor = P.yellow, shirt = "jacket", pants = "jeans", shoes = "trainers" },
    { skin = DARK, hair = "bun", hairColor = P.darkBrown, shirt = "raincoat", pants = "slacks", shoes = "brogues" },
    { skin = FAIR, hair = "long", hairColor = P.terracotta, shirt = "dotty", pants = "whites", shoes = "pumps" },
  }),
}
