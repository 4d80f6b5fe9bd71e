-- Things to find that serve no purpose, and are there in both eras.
local lots, place = require("lib/city/plan").lots, require "lib/city/place"

local function on_lot(name, lot) return place.prop(name, lot.x, lot.z, lot.heading) end

return object "Curios" { on_lot("bowling", lots.square[1]), on_lot("cabin", lots.square[2]), on_lot("bucket_wheel", lots.northRow[1]) }
