-- It turns by the look input and carries the camera behind it, and the stick moves it from there.
local art, driver, parts = require "models/mounts/robo", require "lib/vehicles/driver", require "lib/vehicles/parts"

return object "Robo" {
  layer = "Ridden", Model { art.body }, SphereCollider { radius = 1.5, friction = 0 },
  Rigidbody { mass = 4000, useGravity = false, angularDrag = 3 },
  -- Its motors whine higher the faster it goes, running included.
  CarAudioBySpeed {
    rig = ref ".", fullVelocity = 16, lowPitchMin = 0.8, lowPitchMax = 2, test = 0.5, highPitchMultiplier = 0.5, useDoppler = false,
    lowAccelClip = "sound/vehicles/servo_low_load", lowDecelClip = "sound/vehicles/servo_low_coast",
    highAccelClip = "sound/vehicles/servo_high_load", highDecelClip = "sound/vehicles/servo_high_coast", hitClip = "sound/impacts/crash",
  },
  Stepper {
    legs = each(4, function(i) return { ref("//Foot" .. i), i % 2 } end), ground = { "Default", "Slender", "Ground" },
    stepped = { call("Stomp", "AudioSource.Play"), call("Belly", "FireTest.Fire") },
    reach = 5, stepLength = 0.7, stepHeight = 0.8, stepTime = 0.24, turnRate = 6, gravity = 20,
    horizontalMotor = { speedDiffToAccel = 8, maxAccel = 30 }, verticalMotor = { maxSpeed = 8 },
  },
  -- Apart from the motors, which make sources of their own on the body.
  object "Stomp" { AudioSource { clip = "sound/effects/stomp", volume = 0.25 } },
  -- Whatever breakable thing it stands over takes a blow at every step.
  object "Belly" { HitScanner { direction = { 0, -1, 0 }, distance = 2 * art.HEIGHT }, FireTest {} },
  object "Control" {
    FocusGrabber {},
    MoveControl5 { stepper = ref "..", height = art.HEIGHT, speed = 7, inclineBodyToLegsRatio = 0.6, camPosition = { -9, 4.5, 0 },
      jumpMotor = { distanceToSpeed = 16, maxSpeed = 19, speedDiffToAccel = 25, maxAccel = 250 } },
  },
  DVehicle { vehicleType = "Robo", dHitColliderSpecial = ref "Ram" }, DVehicleController { ridePosition = ref "Seat" },
  parts.ram({ 5, 4, 4 }, { 0, -1, -0.4 }, "Truck_Tackle"),
  object "Seat" {
    at = { 0, 1, 0 }, rotation = { 0, 90, 0 }, driver { hips = { 0, 0.1, -0.1 }, hands = { -0.3, 0.3, 0.5 }, reach = 0.5 },
    object "Cannons" {
      DEquip_Gun { IsEquipped = true, gunType = "RoboGun", DAttackType = "RoboGun", FireFXParent = { ref "Right", ref "Left" } },
      VehicleItemController { dEquipment = ref "." },
      object "Right" { at = { 1.35, -0.1, 2.5 } }, object "Left" { at = { -1.35, -0.1, 2.5 } },
    },
  },
}
