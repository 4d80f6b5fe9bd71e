-- The deer arrives with nothing, so the first gun is straight ahead of the start again.
return require "lib/city/pickups" {
  { "P01", 30, 8 }, { "SMG02", 53.5, -8 }, { "SG01", -6.5, 20 }, { "DMR01", -30, -6.5 }, { "Boots", 6.5, -44 },
  { "LMG01", -66.5, 32 }, { "GLA01", 66.5, 45 }, { "FT01", -96, -53.5 }, { "P01", 90, -66.5 }, { "LA", 66.5, -30 },
  { "GAT01", 66.5, -140 }, { "EG01", -66.5, 96 }, { "RocketPods", 126.5, 55 }, { "FlightUnit", -30, -172, 0.3 },
}
