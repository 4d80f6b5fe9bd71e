-- Whether the player's camera sees what it should: a clear line to what it follows, and nothing solid round
-- its lens. `fault` looks at the frame as it is; `watch` at every frame while something happens.
local view = {}

-- What blocks the view. Posts and trunks are left out: the camera hides them while they stand in the way.
local solid = { "Default", "Ground", "Fragment" }
-- The lens may touch none of these, nor the creature's own bodies or what it rides.
local round_the_lens = { "Default", "Ground", "Fragment", "Slender", "Deer", "DeerRagdoll", "Ridden" }
-- The near plane's corners lie within this of the camera.
local lens_room = 0.23

function view.camera() return find("CameraBrain").object end
function view.subject() return find("CamTargetController").camTarget end

local function between(a, b)
  return { x = b.x - a.x, y = b.y - a.y, z = b.z - a.z }
end

local function length(v) return math.sqrt(v.x ^ 2 + v.y ^ 2 + v.z ^ 2) end
local function dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end

-- What the camera hides while it is in the way cannot hide anything.
local function is_hidden(object)
  local renderer = object:get("Renderer")
  if renderer then return renderer.isLookedThrough end
  local skinned = object.parent and object.parent:get("MeshRenderer")
  for _, bone in ipairs(skinned and skinned.lookedThroughBones or {}) do
    if bone == object then return true end
  end
  return false
end

-- The first thing seen on the way from `from` to `to`.
local function first_seen(from, to)
  local way = between(from, to)
  local hit = raycast(from, way, length(way), solid)
  if not hit or not is_hidden(hit.object) then return hit end
  local past = 0.02 / length(way)
  return first_seen({ x = hit.point.x + way.x * past, y = hit.point.y + way.y * past, z = hit.point.z + way.z * past }, to)
end

-- Whether a point is in the picture, by the field of view of a wide screen.
local function in_picture(camera, point)
  local way = between(camera.position, point)
  local ahead, up = dot(way, camera.forward), dot(way, camera.up)
  local side = math.sqrt(math.max(dot(way, way) - ahead ^ 2 - up ^ 2, 0))
  local tall = math.tan(math.rad(camera:get("Camera").fieldOfView / 2))
  return ahead > 0 and math.abs(up) < ahead * tall and side < ahead * tall * 16 / 9
end

-- Nil when the view is clear, or what is wrong with it.
function view.fault()
  local eye, subject = view.camera().position, view.subject().position
  if not in_picture(view.camera(), subject) then return "the subject is out of the picture" end
  for _, touched in ipairs(overlap(eye, lens_room, round_the_lens)) do
    if not is_hidden(touched) then return "the lens is inside " .. touched.name end
  end
  local hit = first_seen(eye, subject)
  if hit then return "the view is blocked by " .. hit.object.name end
  return nil
end

-- Nil when the picture shows the subject whole and some of the way ahead, or what is wrong with it: from nearer
-- than `near` metres the subject fills the picture, and looking down more steeply than `steepest` degrees it
-- sees little but the ground at the subject's feet.
local near, steepest = 2.5, 50
function view.crowding()
  local camera = view.camera()
  local away = length(between(view.subject().position, camera.position))
  if away < near then return string.format("the camera is %.2f m from the subject", away) end
  local down = math.deg(math.asin(-camera.forward.y))
  if down > steepest then return string.format("the camera looks down at %.0f degrees", down) end
  return nil
end

-- A camera draws in fast for a wall that comes in the way, but over a few frames, not in one: its distance from
-- its subject may change by at most `pull` metres in a frame. Nor does it rock between two places: a step of
-- more than `jump` metres in a frame, beside its subject, that undoes one of the last `rocking` frames is a fault.
-- The first frames after the stage has been set are left out, while the camera catches up.
local pull, jump, rocking, settling = 1, 0.5, 20, 5

-- Runs `step` every frame for `seconds`, or until it gives true, and gives the frames whose view was at
-- fault, as `{ frame =, fault = }`. With a `name` the first of them is kept as a picture of that name.
function view.watch(seconds, step, name)
  local faults, last, jumps = {}, nil, {}
  for frame = 1, math.ceil(seconds * 60) do
    local fault = view.fault()
    local offset = between(view.subject().position, view.camera().position)
    local moved = last and between(last, offset)
    if frame > settling and math.abs(length(offset) - length(last)) > pull then
      fault = fault or string.format("the camera jumped from %.2f to %.2f m away", length(last), length(offset))
    end
    if frame > settling and length(moved) > jump then
      for _, earlier in ipairs(jumps) do
        if frame - earlier.frame <= rocking and dot(earlier.moved, moved) < 0 then fault = fault or "the camera rocked" end
      end
      jumps[#jumps + 1] = { frame = frame, moved = moved }
    end
    last = offset
    if fault then
      if name and #faults == 0 then screenshot(name) end
      faults[#faults + 1] = { frame = frame, fault = fault }
    end
    if step and step() then break end
    frames(1)
  end
  return faults
end

return view
