-- Turns the design of a vehicle into its two prefabs: the one in the street, and the one that is driven.
--
-- A design faces +Z and stands on y = 0. It is a list of shapes, with
--   name, kind, type, tag   the object's name, its CityVehicleType, its VehicleType ("Car") and the ridable's tag
--   hulls       bodies for lib/vehicles/coachwork, which also give the far mesh
--   paints      the tints of its variants
--   size        of its collider
--   prow        the outline { x, z } of a bow that stands out ahead of `size`, which the collider takes in up to its top
--   wheels      { radius, x, back, front, width, model }; without `x` there are two, in line
--   driver      a pose for lib/vehicles/driver
--   drive       see lib/vehicles/handling; also its `attack`, the `pitch` of its `sound`, and the colour of a `trail`
--   durability  false for never       flies   in the future
--   floats      borne by water alone, and never left as a loose body
--   propeller   shapes that spin `at` a place       exhaust   where the smoke leaves
local S, P, C = require "lib/shapes", require "lib/palette", require "lib/vehicles/coachwork"
local driver, handling, parts = require "lib/vehicles/driver", require "lib/vehicles/handling", require "lib/vehicles/parts"
local particles = require "lib/particles"

-- A vehicle's origin is this far above the road, so that a ray from there finds the ground.
local vehicle = { HEIGHT = 0.5 }

local ON_ROAD, CLEARANCE, FAR = { 0, -vehicle.HEIGHT, 0 }, 0.35, 45
local KEEL = { inset = 0.4, depth = 0.1, below = 0.05, friction = 5 }

local function wheel_places(wheels)
  local places = {}
  for _, z in ipairs { wheels.front, wheels.back } do
    for _, x in ipairs(wheels.x and { -wheels.x, wheels.x } or { 0 }) do table.insert(places, { x = x, z = z }) end
  end
  return places
end

-- The shapes that take the paint, in that colour, and the others.
local function shapes_of(design, paint)
  local painted, trim = each(design.hulls or {}, function(hull) return C.hull(hull, paint) end), {}
  for _, shape in ipairs(design) do
    local is_painted = shape.color == C.PAINT
    table.insert(is_painted and painted or trim, is_painted and with(shape, { color = paint }) or shape)
  end
  return painted, trim
end

local function far_mesh(design)
  local wheels = design.wheels
  return design.hulls and {
    each(design.hulls, C.far_hull),
    each(wheels.model == false and {} or { wheels.front, wheels.back }, function(z)
      return S.box { { 2 * wheels.x + 0.3, 1.7 * wheels.radius, 1.7 * wheels.radius }, base = { 0, 0, z }, color = P.black }
    end),
  }
end

-- In the street all paints share their meshes, and a tint tells them apart.
local function shared_body(design)
  local painted, trim = shapes_of(design, C.PAINT)
  return object "Body" {
    at = ON_ROAD,
    MeshRenderer { mesh = design.paints and painted or { painted, trim }, farMesh = far_mesh(design), farDistance = FAR,
      drawDistance = design.hulls and 170 or 90, tint = design.paints and design.paints[1] },
    design.paints and object "Trim" { MeshRenderer { mesh = trim, castShadows = false, drawDistance = FAR } } or false,
  }
end

-- The one that is driven is a single mesh, so that it all dents together.
local function own_body(design, paint, index)
  return object("Paint" .. index) { at = ON_ROAD, MeshRenderer { mesh = { shapes_of(design, paint) } } }
end

-- The right-hand ones are turned about, so that one angle folds both sides outward for flight.
local function tyre(wheels, place, index, at)
  return object("Tyre" .. index) {
    at = at, rotation = { 0, place.x > 0 and 180 or 0, 0 },
    object "Model" {
      scale = { wheels.width or 0.28, wheels.radius, wheels.radius },
      MeshRenderer { mesh = "models/vehicles/" .. (wheels.model or "wheel"), castShadows = false, drawDistance = FAR + 5 },
    },
  }
end

local function propeller(design, spin)
  local blades = design.propeller
  return blades and object "Propeller" {
    at = { blades.at[1], blades.at[2] - vehicle.HEIGHT, blades.at[3] }, MeshRenderer { mesh = { table.unpack(blades) } }, spin,
  } or false
end

-- From `bottom` metres above the road to the roof.
local function box(design, bottom)
  local size = design.size
  return { size[1], size[2] - bottom, size[3] }, { 0, (size[2] + bottom) / 2 - vehicle.HEIGHT, 0 }
end

-- The vehicle with no behaviour, for cut-scenes too.
function vehicle.figure(design)
  local wheels = design.wheels
  return {
    shared_body(design), propeller(design, false),
    wheels.model ~= false and object "Wheels" {
      design.flies and VehicleTire {} or false,
      each(wheel_places(wheels), function(place, i) return tyre(wheels, place, i, { place.x, wheels.radius - vehicle.HEIGHT, place.z }) end),
    },
  }
end

function vehicle.driver(design)
  return with(driver(design.driver), { at = ON_ROAD })
end

-- How far the prow stands out ahead of the box.
local function prow_reach(design, size)
  local tip = size[3] / 2
  for _, point in ipairs(design.prow or {}) do tip = math.max(tip, point[2]) end
  return tip - size[3] / 2
end

-- Things meet the bow where it is seen, rather than under it.
local function prow(design, size, center, friction)
  return design.prow and MeshCollider {
    mesh = S.extrude { outline = design.prow, axis = "y", depth = size[2], at = { 0, center[2], 0 } }, convex = true, friction = friction,
  } or false
end

function vehicle.city(design)
  local size, center = box(design, 0)
  local solid = { BoxCollider { size = size, center = center, friction = 0.5 }, prow(design, size, center, 0.5) }
  return object(design.name) {
    -- A flying car folds its tyres away when it starts; left, it comes down on them again.
    design.flies and VehiclePostionSetter { Targets = each(wheel_places(design.wheels), function(_, i) return ref("Wheels/Tyre" .. i) end) } or false,
    VehicleChanger { cityVehicleType = design.kind, isFlyingCar = design.flies, body = ref "Body" },
    design.floats and object "Hull" { solid } or solid,
    design.durability and ObjectHasHealthBar { Durability = design.durability },
    vehicle.figure(design), parts.boarding(size, center),
  }
end

local function wheel(design, place, index)
  local wheels = design.wheels
  local shown = wheels.model ~= false and not place.hidden
  return object("Wheel" .. index) {
    at = { place.x, handling.mount_height(wheels.radius) - vehicle.HEIGHT, place.z },
    SolidWheelBehaviour(shown and {
      WheelPosition = ref "Hub", WheelModel = ref "Hub//Model", SteeringWheel = place.z == wheels.front,
      RollingOrientation = place.x > 0 and "Normal" or "Inverse", WheelRotationSpeed = 1500, MaximumWheelSteeringAngle = 80,
    } or {}),
    shown and { SolidWheelSkidmarks { MinimalSkidMarksSlideSpeed = 2.4, MaxSkidIntensity = 4.5 }, object "Hub" { tyre(wheels, place, index) } },
  }
end

-- Two wheels cannot stand, so a bike has an unseen one on either side.
local function running_gear(design)
  local places = wheel_places(design.wheels)
  if #places == 2 then
    local middle = (design.wheels.front + design.wheels.back) / 2
    places = with(places, each({ -0.7, 0.7 }, function(x) return { x = x, z = middle, hidden = true } end))
  end
  return object "Wheels" {
    design.flies and VehicleTire { Tires = each(places, function(_, i) return ref("//Tyre" .. i) end) } or false,
    each(places, function(place, i) return wheel(design, place, i) end),
  }
end

local function effects(design)
  local drive, tail = design.drive, -design.size[3] / 2
  local exhaust = design.exhaust or { 0.25 * design.size[1], 0.45, tail }
  local puff = math.min(0.15 + 0.2 * design.size[1], 1.4)
  return {
    SolidObstacleParticlesEmitter { Sparkles = ref "Sparks" },
    object "Sparks" { particles.streaks { playOnAwake = false, burst = 36 } },
    drive.sound ~= false and {
      CarAudio2 { hitClip = "sound/impacts/crash", pitchMultiplier = drive.pitch, lowPitchMax = 3, test = 1 / 3, highPitchMultiplier = 0.4, useDoppler = false },
      SolidSmokesBehaviour { Smokes = ref "Exhaust" },
      object "Exhaust" {
        at = { exhaust[1], exhaust[2] - vehicle.HEIGHT, exhaust[3] },
        particles.puffs { playOnAwake = false, burst = 0, direction = { 0, 0.3, -1 }, spread = 25, radius = 0.05,
          size = { puff / 2, puff }, lifetime = { 0.2, 0.45 } },
      },
    },
    drive.trail and object "Trail" {
      at = { 0, design.size[2] * 0.8 - vehicle.HEIGHT, tail },
      TrailRenderer { time = 0.5, width = 0.2, endWidth = 0.02, glow = 1, color = drive.trail, endColor = P.alpha(drive.trail, 0) },
    } or false,
  }
end

-- A boat's flat bottom, a little inside and below the rest of its solid, which slides along a wall. It drags on the
-- ground that the boat runs onto, as its prow does, so that the boat runs aground there.
local function keel(size, center)
  return object "Keel" {
    layer = "Ridden",
    BoxCollider { size = { size[1] - 2 * KEEL.inset, KEEL.depth, size[3] - 2 * KEEL.inset },
      center = { center[1], center[2] - size[2] / 2 - KEEL.depth / 2 + KEEL.below, center[3] }, friction = KEEL.friction },
  }
end

-- A car's solid clears the kerbs. A boat's reaches down to the water line, so that a quay's wall stops it: one that
-- clears it is lifted onto the top. Both boxes slide off whatever they hit.
function vehicle.ridable(design)
  local size, center = box(design, design.floats and 0 or CLEARANCE)
  return object(design.name) {
    layer = "Ridden", tag = design.tag,
    BoxCollider { size = size, center = center, friction = 0, bounce = 0.15 },
    design.prow and object "Prow" { layer = "Ridden", prow(design, size, center, KEEL.friction) } or false,
    design.floats and keel(size, center) or false,
    handling.components(design, size, center[2] + vehicle.HEIGHT, center),
    DVehicle { vehicleType = design.type or "Car", dHitColliderSpecial = ref "Ram" },
    DVehicleController { meshTransform = ref "Paints", ridePosition = ref "Seat" },
    DVehicleDeformer { minMaxCollisionVelocity = { 4, 22 }, minMaxDeformationRange = { 0.2 * math.min(size[1], 2), 0.5 * math.min(size[1], 2) },
      deformationClampValue = 4 },
    object "Paints" { each(design.paints or { C.PAINT }, function(paint, i) return own_body(design, paint, i) end) },
    -- High enough for the camera to see over the roof, and for the deer to land on it afterwards.
    object "Seat" { at = { 0, design.size[2] - 0.6 - vehicle.HEIGHT, 0 } },
    vehicle.driver(design), running_gear(design), effects(design),
    propeller(design, TweenAnimation { kind = "RotateBy", to = { 0, 0, 360 }, duration = 0.17, loops = -1, ease = "Linear" }),
    parts.ram(size, center, design.drive.attack or "Car_Tackle", prow_reach(design, size)),
  }
end

return vehicle
