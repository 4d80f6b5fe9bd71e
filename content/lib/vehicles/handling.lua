-- Works a vehicle's physics out from how it should feel. A design's `drive` gives its `mass`, its `top` speed in m/s,
-- its `turn` in degrees a second, its `jump` in m/s and the `gravity` that it feels.
local handling = {}

-- What the controller makes of a full stick at the usual physics step.
local STEP, GAS, STEERING, FORCE_GAIN = 0.02, 0.25, 1 / 3, 1.8

local DRAG, SPIN_DRAG, GRAVITY = 0.55, 5, 18
local TRAVEL, SAG, DAMPING = 0.4, 0.16, 0.45  -- metres of spring, how much of that the weight takes, and the share of critical
local BALANCE = 0.15                           -- the centre of mass is this near the road, so that it lands on its wheels

-- How far above the road a wheel's spring hangs.
function handling.mount_height(radius) return radius + TRAVEL - SAG end

-- `size` and `center` are its box collider's, and `middle` that one's height above the road.
function handling.components(design, size, middle, center)
  local drive = design.drive
  local mass, gravity, is_bike = drive.mass, drive.gravity or GRAVITY, not design.wheels.x
  local inertia = (size[1] ^ 2 + size[3] ^ 2) / 12  -- about the upright axis, for each kg
  local torque = math.rad(drive.turn) * SPIN_DRAG * inertia
  local spring = mass * gravity / 4 / SAG
  -- The roll that full lock gives at top speed, in radians: a bike leans in, and the rest out, but a wide one no further
  -- than lifts its inside wheels by half their sag. Wheels that left the ground would let it heel over onto the others
  -- and spring up off them.
  local lean = is_bike and -0.21 or math.min(0.065, SAG / 2 / design.wheels.x)
  local roll_stiffness = spring / mass * (is_bike and 2 * 0.7 ^ 2 or 4 * design.wheels.x ^ 2)
  local function gain(acceleration) return acceleration / (STEP * FORCE_GAIN * STEERING) end
  return {
    -- A boat's keel and prow add to its box, and would move the balance.
    Rigidbody { mass = mass, drag = DRAG, angularDrag = SPIN_DRAG, useGravity = false, inertiaScale = is_bike and 3 or 1,
      centerOfMass = design.floats and center or nil },
    GravityController { localGravity = { 0, -gravity, 0 } },
    SpeedLimitter { MaxMagnitude = drive.top * 1.15, RigidbodyList = { ref "." } },
    SolidController {
      EngineForce = drive.top * DRAG / (4 * GAS * STEP), FullThrottleVelocity = drive.top,
      BackwardForceCurve = { { 0, 0 }, { 0.125, 0.14 }, { 1, 1 } },
      SteeringSpeed = gain(torque * (is_bike and 3 or 1)), TorqueCurve = { { 0, 0.35 }, { 0.25, 1 }, { 0.6, 1 }, { 1, 0.8 } },
      SpringTorqueForce = gain(lean * roll_stiffness), MaxGripValue = 210, CarGrip = 80,
      CenterOfMass = { 0, BALANCE - middle, 0 }, ForwardForceHeight = 0.05, GroundDistance = 1.2,
      RadiusWheel = design.wheels.radius, RestLength = TRAVEL,
      SpringConstant = spring, DamperConstant = DAMPING * math.sqrt(spring * mass),
      JumpForce = drive.jump or 9.5, animator = ref "Driver", floats = design.floats,
    },
    -- A lorry's spin is damped far less in flight.
    design.flies and DVehicleFly {
      TurnForce = torque / (design.kind == "Car_CargoTruck" and SPIN_DRAG or 1), ForwardForce = drive.top * DRAG,
      TurnTiltForce = 20, liftPower = 7, turnTiltForcePercent = 1.8,
    } or false,
  }
end

return handling
