return object "Zone" { SphereCollider { radius = 4, isTrigger = true }, EventZone { "Bread" } }
