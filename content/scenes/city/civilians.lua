-- The townspeople, a few to each side of the busier blocks.
local looks, plan = require "models/people/civilians", require "lib/city/plan"

local CROWDS = { market = 9, square = 8, high_street = 6, midtown = 4, seafront = 4, park = 4, downtown = 3, fairground = 3, terraces = 3 }
local PAVEMENT = plan.blockSize / 2 - plan.pavementWidth / 2

local rand, people = random(7), {}
for use, count in pairs(CROWDS) do
  local block = plan.blocks[use]
  for i = 1, count do
    local sex, along, across = #people % 2 == 0 and "male" or "female", rand(-20, 20), i % 2 == 0 and PAVEMENT or -PAVEMENT
    if i % 4 < 2 then along, across = across, along end
    table.insert(people, prefab("prefabs/enemies/civilian_" .. sex) {
      at = { block.x + along, plan.kerb, block.z + across }, rotation = { 0, rand(0, 360), 0 },
      override "Body" { MeshRenderer { mesh = looks[sex][#people // 2 % #looks[sex] + 1] } },
    })
  end
end

return object "Civilians" { people }
