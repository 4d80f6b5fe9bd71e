return object "Belfry" {
  Bell { delay = 1, partner = ref "Handbell", rung = call("Handbell", "Bell.Echo") },
  object "Handbell" { Bell {} },
}
