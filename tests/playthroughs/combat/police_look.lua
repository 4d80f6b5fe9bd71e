-- The enemies and bodies of the police wear no caps in this build; their parts are painted over.
-- Every part that the adjustment looks for must be there, or it logs an error.
local KINDS = {
  "Sheep", "Car_Panda", "Rabbit", "SheepMuscle", "Car_Panda_2", "Rabbit_2",
  "You_Sheep", "You_Bear", "You_Sheep_Muscle", "You_Dog",
}

local function caps_shown(object)
  local shown = 0
  for _, child in ipairs(object.children) do
    local renderer = child.name:find("^PoliceCap") and child:get("MeshRenderer")
    if renderer and renderer.enabled then shown = shown + 1 end
    shown = shown + caps_shown(child)
  end
  return shown
end

local function newest(parent) return parent.children[#parent.children] end

launch { scene = "City", seed = 5 }
local manager, parents = find("EnemyManager"), find("SpawnParentManager")
for _, kind in ipairs(KINDS) do
  manager:EnemySpawnAt(named("Spawn 3"), kind, 1)
  local enemy = newest(parents.Enemies)
  assert(caps_shown(enemy) == 0, kind .. " wears a cap")
  frames(2)
  local bodies = #parents.DiedBodies.children
  enemy:get("EnemyController"):Die(true)
  frames(2)
  assert(#parents.DiedBodies.children == bodies + 1, kind .. " left no body")
  assert(caps_shown(newest(parents.DiedBodies)) == 0, kind .. "'s body wears a cap")
end
