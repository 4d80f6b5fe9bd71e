return {
  object "Scheduler" { UpdateManager {} },
  prefab "prefabs/church" {
    at = { 5, 0, 0 },
    override "//Handbell" { Bell { partner = ref "/Curfew" } },
  },
  object "Curfew" { Bell { delay = 3, rung = call(".", "Bell.Leave", "Empty") } },
}
