-- What a scene needs for enemies to walk and to be spawned in it.
--   min, max   the corners of the ground        spawns   a list of { x, y, z }; enemies arrive facing the origin
local SOLID = { "Default", "Slender", "Ground" }

return function(o)
  local function surface(name, settings, most)
    return object(name) { NavMeshSurface { settings = with({ min = o.min, max = o.max, layers = SOLID, ignoredTag = "Traffic" }, settings), maxAgents = most } }
  end
  local function spawn(at, index)
    return object("Spawn " .. index) { at = at, rotation = { 0, math.deg(math.atan(-at[1], -at[3])), 0 } }
  end
  return object "Arena" {
    SpawnParentManager { Vehicles = ref "Vehicles", Enemies = ref "Enemies", DiedBodies = ref "DiedBodies" },
    EnemyManager {
      EnemySpawnPositionList = each(o.spawns, function(_, index) return ref("Spawn " .. index) end),
      ExtinctionAnimator = ref "Banners/Extinction", ExtinctTime = ref "Banners//Time",
      ExtinctionAnimator_Dolphin = ref "Banners/Dolphin", ExtinctionAnimator_Tornade = ref "Banners/Tornado",
    },
    surface("Walkers' Ground", { agentRadius = 0.5, cellSize = 0.5 }),
    surface("Giants' Ground", { agentRadius = 2, agentHeight = 5, stepHeight = 1.8, cellSize = 1, smallestObstacle = 4.5 }, 128),
    object "Vehicles" {}, object "Enemies" {}, object "DiedBodies" {},
    each(o.spawns, spawn),
    prefab "ui/extinction" {},
  }
end
