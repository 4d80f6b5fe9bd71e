return object "Warp" { layer = "Sensor", BoxCollider { size = { 6, 4, 2 }, isTrigger = true }, DeerWarp {} }
