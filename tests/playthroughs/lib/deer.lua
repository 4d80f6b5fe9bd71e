-- For playthroughs with the creature. `place` and the two that turn the camera set the stage; the rest is input.
local deer = {}

function deer.hub() return find("BrambokManager") end
function deer.body() return deer.hub().HeadControllerScript.object end
function deer.animal() return deer.body():get("Animal") end
function deer.position() return deer.body().position end
function deer.state() return deer.hub().CurrentSTATE end

function deer.distance(a, b)
  b = b or deer.position()
  return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

function deer.bearing(point)
  local here = deer.position()
  return math.deg(math.atan(point.x - here.x, point.z - here.z))
end

-- Points the camera: degrees clockwise from north, and below the horizon.
function deer.look(yaw, tilt)
  local rig = find("DFreeLookCamera")
  rig.m_LookAngle, rig.m_TiltAngle = yaw, tilt or 8
end

-- Turns the camera toward putting the middle of the screen on a point.
function deer.turn_to(point)
  local eye = find("DFreeLookCamera").object.position
  local level = math.sqrt((point.x - eye.x) ^ 2 + (point.z - eye.z) ^ 2)
  deer.look(deer.bearing(point), math.deg(math.atan(eye.y + 1.25 - point.y, level)))
end

-- Puts the middle of the screen on a point.
function deer.aim_at(point)
  deer.turn_to(point)
  wait(0.4)
end

-- Stands it on whatever is highest there, unless a height is given, facing `yaw`.
function deer.place(x, z, yaw, y)
  local ground = raycast({ x = x, y = 200, z = z }, { x = 0, y = -1, z = 0 }, 400, { "Default", "Ground" })
  deer.body().position = { x = x, y = y or ground.point.y, z = z }
  deer.body().rotation = { x = 0, y = yaw or 0, z = 0 }
  deer.look(yaw or 0)
  if not y then wait(0.7) end
end

-- Sets the stage: the deer `metres` in front of an object, facing it.
function deer.place_before(object, metres)
  local at, ahead = object.position, object.forward
  deer.place(at.x + ahead.x * metres, at.z + ahead.z * metres, math.deg(math.atan(-ahead.x, -ahead.z)), 0.2)
  wait(0.5)
end

-- How far the view on the screen is turned from the camera rig, in degrees, as when the camera has slid round
-- along a wall: forward goes the way that the view faces.
local function view_turn()
  local yaw = function(way) return math.deg(math.atan(way.x, way.z)) end
  return (yaw(find("DFreeLookCamera").object.forward) - yaw(find("CameraBrain").object.forward) + 180) % 360 - 180
end

-- Holds forward, steering with the camera by what the screen shows, until within `near` metres on the map.
function deer.run_to(point, near, seconds)
  key("W", true)
  wait_until(function()
    deer.look(deer.bearing(point) + view_turn())
    return deer.distance({ x = point.x, y = deer.position().y, z = point.z }) < (near or 1)
  end, seconds or 20)
  key("W", false)
end

function deer.is_standing()
  return deer.state() == "Normal" and deer.animal().stand
end

-- Sets the stage: the deer on the main street, facing north, and an enemy `metres` ahead of it.
function deer.face(enemy, metres)
  deer.place(0, -30, 0)
  local here = deer.position()
  return spawn("prefabs/enemies/" .. enemy, { x = here.x, y = here.y, z = here.z + metres })
end

return deer
