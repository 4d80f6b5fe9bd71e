-- Running, turning, jumping, slopes, walls and posts, falling and swimming, at both step lengths.
local deer, view = require "lib/deer", require "lib/camera_view"

local function highest_during(seconds)
  local top = -math.huge
  for _ = 1, seconds * 60 do
    frames(1)
    top = math.max(top, deer.position().y)
  end
  return top
end

local function runs_turns_and_jumps(forward, right, jump)
  deer.place(0, -100, 0)
  forward(true) wait(2) forward(false)
  local run = deer.position()
  assert(run.z > -87 and math.abs(run.x) < 0.5, "runs straight up the road")
  right(true) wait(0.7) right(false)
  assert(deer.body().forward.x > 0.9, "turns to the right of the screen")
  wait_until(deer.is_standing, 2)

  local ground = deer.position().y
  jump()
  local height = highest_during(1.2) - ground
  assert(height > 1.4 and height < 2.4, "jumps " .. height)
  wait_until(deer.is_standing, 1)
  assert(math.abs(deer.position().y - ground) < 0.03)
end

for _, step in ipairs { 0.02, 0.033 } do
  launch { scene = "City" }
  wait(0.6)
  fixed_step(step)
  runs_turns_and_jumps(function(on) key("W", on) end, function(on) key("D", on) end, function() tap("Space") end)
  runs_turns_and_jumps(function(on) pad("lefty", on and -1 or 0) end, function(on) pad("leftx", on and 1 or 0) end,
    function() pad("a", 1) frames(2) pad("a", 0) end)
  unplug_pad()

  -- The clock tower stops it, and the camera stays out of the tower when it looks back.
  deer.place(30, 0, 0)
  key("W", true) wait(3) key("W", false)
  assert(deer.position().z < 10 and deer.position().y < 0.5, "stops at the wall")
  deer.look(180) wait(1)
  local camera = named("Main Camera").position
  assert(camera.z < deer.position().z + 1.2, "the camera is in the tower")

  -- It passes a lamp post instead, and hides the post while that stands in the way.
  local lamp = named("Lamp")
  local post = lamp:get("MeshRenderer")
  deer.place(lamp.position.x, lamp.position.z + 2.5, 0)
  wait(1)
  assert(post.isLookedThrough, "the lamp post blocks the view")
  deer.look(180) wait(1)
  assert(not post.isLookedThrough, "the lamp post stayed hidden")

  -- A phone box is thin but no post, and the camera stays out of it.
  local box = named("PhoneBox").position
  deer.place(box.x, box.z - 3, 180)
  deer.look(180, -10) wait(1)
  assert(named("Main Camera").position.z < box.z - 0.55, "the camera is in the phone box")

  -- Nor does it rise into a shop's awning, or look down through the canvas.
  local shop, front = named("Shop").position, named("Shop").forward
  local street = math.deg(math.atan(front.x, front.z))
  deer.place(shop.x + front.x * 8, shop.z + front.z * 8, street)
  deer.look(street, 40) wait(1)
  local fault = view.fault()
  assert(not fault, fault)

  -- Up a hill, leaning with it, while its shadow still falls straight down.
  deer.place(-150, 60, -90)
  local foot = deer.position().y
  key("W", true)
  wait_until(function() return deer.position().y > foot + 4 end, 8)
  assert(deer.body().forward.y > 0.05 and not deer.animal().isInAir)
  for _, child in ipairs(deer.body().children) do
    if child.name == "Shadow" then assert(child.forward.y < -0.995, "the shadow leans with the body") end
  end
  key("W", false)

  -- A long fall.
  deer.place(0, 30, 0, 60)
  wait_until(function() return deer.animal().isInAir end, 1)
  wait_until(deer.is_standing, 6)
  wait(0.2)
  assert(math.abs(deer.position().y) < 0.05)

  -- Down the beach into the sea, and out again.
  deer.place(10, -142, 180)
  key("W", true)
  wait_until(function() return deer.animal().swim end, 8)
  wait(2.5)
  assert(deer.animal().swim and math.abs(deer.position().y + 1.87) < 0.15, "floats at " .. deer.position().y)
  if step == 0.02 then screenshot("swimming") end
  key("W", false)
  deer.run_to({ x = 10, z = -142 })
  assert(not deer.animal().swim)

  -- Off the quay, and back up with a jump.
  deer.place(96, -164, 180)
  key("W", true)
  wait_until(function() return deer.animal().swim end, 4)
  key("W", false)
  deer.run_to({ x = 96, z = -168 }, 1.5)
  key("W", true) wait(1) tap("Space")
  wait_until(function() return deer.position().z > -166 and deer.position().y > 0 end, 3)
  key("W", false)
  assert(find("StepsManager").stepCount > 20)
end
