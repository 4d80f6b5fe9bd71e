return object "Church" {
  prefab "prefabs/belfry" { at = { 0, 10, 0 } },
}
