-- What a scene needs for anything in it to be ridden. It stands at the origin.
local function ridable(name) return "prefabs/vehicles/ridable/" .. name end

return object "Vehicle Manager" {
  VehicleManager {
    CityVehicleList = {
      Other = ridable "small_car", Bike_Bike = ridable "bike", Bike_Scooter = ridable "scooter", Car_Bus = ridable "bus",
      Car_CargoTruck = ridable "cargo_truck", Car_Large = ridable "large_car", Car_Small = ridable "small_car",
      Car_Truck = ridable "truck", Car_Van = ridable "van", Plane_Ground_Jet = ridable "jet",
      Plane_Propellor = ridable "propeller_plane", Tram = ridable "tram", AKIRA = ridable "red_bike", Ship = ridable "ship",
      Cow_Milk = ridable "milk_cow", Cow_VR = ridable "cow_car", Robo = ridable "robo",
    },
    WheelRayMask = { "Default", "Slender", "Ground", "Water" },
    VehicleCamZs = { Car = 2.5, Other = 6, Train = 7.5, Ship = 15, Dragon = 7, Cow = 2.5, Raccoon = 1.5, Zebra = 2, Horse = 2, Robo = 7 },
  },
  InputManager {},
  object "Skid Marks" {
    MeshRenderer { castShadows = false, drawDistance = 1000, materials = { { shader = "unlit", blend = "Alpha", color = "#15131AB0", doubleSided = true } } },
    SkidmarksManager { MarkWidth = 0.14, GroundDistance = 0.045, BrakeSound = ref "." },
    AudioSource { "sound/vehicles/skid", loop = true, playOnAwake = true, enabled = false },
  },
}
