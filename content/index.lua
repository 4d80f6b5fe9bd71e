-- The names by which the game asks for scenes and resources, and the files that hold them.
return {
  start = "Load Scene",

  scenes = {
    { name = "Load Scene", file = "scenes/load_scene" },
    { name = "Othello", file = "scenes/othello" },
    { name = "Animal Puzzle", file = "scenes/animal_puzzle" },
    { name = "Title", file = "scenes/title" },
    { name = "Credits", file = "scenes/credits" },
    { name = "Character Edit", file = "scenes/character_edit" },
    { name = "City", file = "scenes/city" },
  },

  resources = {
    { name = "Prefabs/ManagerContainer (DontDestroy)", file = "prefabs/shell/manager_container" },
    { name = "Prefabs/Projectiles/DefaultBullet_Prefab", file = "prefabs/projectiles/default_bullet" },
    { name = "Prefabs/Projectiles/Revolver_Prefab", file = "prefabs/projectiles/revolver" },
    { name = "Prefabs/Projectiles/P01_Prefab", file = "prefabs/projectiles/p01" },
    { name = "Prefabs/Projectiles/SMG02_Prefab", file = "prefabs/projectiles/smg02" },
    { name = "Prefabs/Projectiles/DMR01_Prefab", file = "prefabs/projectiles/dmr01" },
    { name = "Prefabs/Projectiles/GAT01_Prefab", file = "prefabs/projectiles/gat01" },
    { name = "Prefabs/Projectiles/EG01_Prefab", file = "prefabs/projectiles/eg01" },
    { name = "Prefabs/Projectiles/Shot1_Prefab", file = "prefabs/projectiles/shot1" },
    { name = "Prefabs/Projectiles/Shot2_Prefab", file = "prefabs/projectiles/shot2" },
    { name = "Prefabs/Projectiles/RabbitGun_Prefab", file = "prefabs/projectiles/rabbit_gun" },
    { name = "Prefabs/Projectiles/Grenade_Prefab", file = "prefabs/projectiles/grenade" },
    { name = "Prefabs/Projectiles/GLA01_Prefab", file = "prefabs/projectiles/gla01" },
    { name = "Prefabs/Projectiles/SushiBomb_Prefab", file = "prefabs/projectiles/sushi_bomb" },
    { name = "Prefabs/Effects/Ricochet_Prefab", file = "prefabs/projectiles/impact_ricochet" },
    { name = "Prefabs/Effects/BloodSplatsLQ_Prefab", file = "prefabs/projectiles/impact_splat" },
    { name = "Prefabs/Effects/VehicleCollision_Prefab", file = "prefabs/projectiles/impact_vehicle_collision" },
    { name = "Prefabs/Load Canvas", file = "prefabs/shell/load_canvas" },
    { name = "PoliceWoodStick", file = "materials/wood_stick" },
    { name = "TaxiCarMat", file = "materials/taxi_paint" },
    { name = "PoliceCarPaintMat", file = "materials/plain_paint" },
    { name = "Prefabs/Alert Dialog", file = "prefabs/shell/alert_dialog" },
  },
}
