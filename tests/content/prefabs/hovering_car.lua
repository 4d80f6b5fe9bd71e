-- A hatchback of the future's traffic, whose route has gone nowhere yet.
return prefab "prefabs/vehicles/city/small_car" { name = "Hovering Car", CarPath { NodeParent = ref "Nodes" }, object "Nodes" {} }
