-- The stretch from the ground, from ragdoll, from mid-air, onto something that moves and something that goes.
local deer = require "lib/deer"

local function head() return find("HeadController") end
local function is_stuck() return head().IsStuck end
local function head_is_home() return deer.distance(head().headTransform.position, deer.hub().DPosition) < 1.5 end

local function throw(at)
  if at then deer.aim_at(at) end
  key("E", true)
  wait_until(is_stuck, 1.5)
  return head().currentStuckPosiObj
end

local function hauled_to(mark, near)
  wait_until(function() return deer.distance(mark.position, deer.hub().DPosition) < (near or 4) end, 5)
end

local function stand_up()
  key("E", false) wait(0.3) tap("Space")
  wait_until(deer.is_standing, 6)
  assert(head_is_home())
end

for _, step in ipairs { 0.02, 0.033 } do
  launch { scene = "City" }
  wait(2.1)
  fixed_step(step)

  -- The clock tower, as the game starts.
  assert(find("UIManager").ShotTargetImage.enabled, "the aim mark shows")
  key("E", true)
  if step == 0.02 then strip("stretch", 12, 0.13) else wait_until(is_stuck, 1) end
  local mark = head().currentStuckPosiObj
  assert(deer.state() == "Ragdoll" and mark.position.z > 9 and mark.position.y > 4)
  hauled_to(mark)
  assert(named("NeckBody"):get("SpringJoint").spring > 1000)

  -- Jump only lets go; from the ragdoll it sticks again; a pause lets go too.
  tap("Space")
  assert(not is_stuck() and deer.state() == "Ragdoll" and head_is_home())
  key("E", false) wait(2)
  throw({ x = 30, y = 14, z = 12 })
  tap("Escape")
  assert(time_scale() == 0 and not is_stuck())
  wait(0.3) tap("Escape") wait(0.3)
  stand_up()

  -- A pause holds the standing body still for as long as it lasts.
  local body = deer.body():get("Rigidbody")
  tap("Escape") wait(0.3)
  assert(body.isKinematic, "the paused body is loose")
  tap("Escape") wait(0.3)
  assert(not body.isKinematic, "the body stays held after the pause")

  -- Letting go during the whip or the flight leaves nothing behind.
  for _, held in ipairs { 0.1, 0.33 } do
    deer.place(30, -12, 0)
    key("E", true) wait(held) key("E", false) wait(1.2)
    assert(not is_stuck() and head_is_home() and not named("Stuck Mark"))
    stand_up()
  end

  -- From mid-air.
  deer.place(30, -12, 0)
  tap("Space") wait(0.35)
  hauled_to(throw())
  stand_up()

  -- Something that moves takes the head with it, and lets go when it is destroyed.
  deer.place(0, -40, 0)
  local crate = spawn("prefabs/floating_crate", { x = 0, y = 12, z = -20 })
  mark = throw(crate.position)
  for i = 1, 120 do
    crate.position = { x = 0, y = 12 + i / 20, z = -20 + i / 6 }
    frames(1)
  end
  assert(deer.distance(head().headTransform.position, crate.position) < 4)
  hauled_to(mark, 6)  -- it may end up behind the crate
  destroy(crate) wait(0.1)
  assert(not is_stuck() and deer.state() == "Ragdoll" and head_is_home())

  -- The stick rolls the limp body along.
  key("E", false) wait(3)
  local lying = deer.position()
  deer.look(0)
  key("W", true) wait(2) key("W", false)
  assert(deer.position().z > lying.z + 2, "rolled " .. deer.position().z - lying.z)
  stand_up()

  -- The pause menu takes it back to the start, from wherever it hangs.
  deer.place(30, -2, 0)
  throw()
  tap("Escape") wait(0.3) click(named("To Start")) wait(1)
  key("E", false)
  assert(deer.is_standing() and deer.distance(named("Start").position) < 1 and time_scale() == 1)

  -- With nothing to aim at, nothing happens.
  deer.place(10, -142, 180)
  tap("E") wait(0.3)
  assert(deer.state() == "Normal")
end
