-- For playthroughs that use the zones.
local deer = require "lib/deer"

local zones = {}

function zones.current() return find("ZoneManager").currentZoneType end

function zones.of(type)
  for _, zone in ipairs(all("EventZone")) do
    if zone.zoneType == type then return zone.object end
  end
end

-- Walks into the zone from its front.
function zones.enter(type)
  local zone = assert(zones.of(type), "there is no zone " .. type)
  local at, out = zone.position, zone.forward
  deer.place(at.x + 6 * out.x, at.z + 6 * out.z, zone.rotation.y + 180)
  deer.run_to(at, 1.6, 5)
  wait(0.6)
  assert(zones.current() == type, "the deer is in " .. zones.current() .. ", not " .. type)
end

function zones.arrive(name, seconds)
  wait_until(function() return scene() == name and not find("LoadSceneAcync") end, seconds or 10)
  wait(0.5)
end

function zones.watch_cutscene(picture, every)
  local director = find("CityTimelineManager")
  wait_until(function() return director:IsTimelinePlaying() end, 3)
  strip(picture, 8, every or 0.7)
  wait_until(function() return not director:IsTimelinePlaying() and time_scale() == 1 end, 30)
  wait(0.3)
end

return zones
