-- How hard the town's designs are to break, by name. A head-butt takes 0.4 of this.
-- At 0 a thing just shatters. From 1 it may leave a chest, and from 2 its explosion is the large one.
-- A prop that is not listed has 0, and a building 2.5.

local by_durability = {
  { 0.3, "Tree", "Pine", "Palm", "Barrel", "PhoneBox", "VendingMachine", "BusStop", "Stall", "Slide", "Swings" },
  { 0.7, "Rock", "Billboard", "LifeguardTower", "SailingBoat", "Container", "Fountain" },
  { 1, "BeachHut", "Balloon" },
  { 1.5, "Bandstand" },
  { 2, "Cottage", "Townhouse", "Shop", "Barn", "FuelStation", "Windmill" },
  { 3, "Apartments", "Cinema", "Warehouse", "Factory", "Lighthouse", "Crane", "RadioTower" },
  { 4, "Hotel", "Office", "RoundTower", "TownHall", "ClockTower", "BigWheel" },
  { 6, "Skyscraper" },
}

local durabilities = {}
for _, row in ipairs(by_durability) do
  for i = 2, #row do durabilities[row[i]] = row[1] end
end
return durabilities
