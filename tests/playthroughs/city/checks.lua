-- What the creature notices as it goes: zones, and whether any police are about.
local deer = require "lib/deer"

launch { scene = "City" }
wait(1)
local zones = find("ZoneManager")
spawn("prefabs/bread_zone", { x = -30, y = 0, z = 0 })
deer.place(-40, 0, 90)
deer.run_to({ x = -31, z = 0 })
wait(0.5)
assert(zones.currentZoneType == "Bread")
deer.run_to({ x = -20, z = 0 })
assert(zones.currentZoneType == "Other")

local music = find("BGMManager").object:get("AudioSource")
local loud = music.volume
find("DEnemyChecker").waitTime = 1
find("BGMManager"):PlayBGM("D")
wait(2.2)
assert(music.volume < 0.05, "the chase music dies down without police")
find("EnemyManager"):EnemySpawnAt(named("Spawn 3"), "Sheep", 1)
wait_until(function() return music.volume == loud end, 10)
