-- Each skin runs about and comes off with Neck; photo mode comes and goes.
local deer = require "lib/deer"

launch { scene = "City" }
wait(1)
local mesh = find("DMesh")

for _, skin in ipairs { "Tiger", "Bear", "Giraffe" } do
  deer.place(30, -12, 0)
  mesh:SkinChange_ByType(skin)  -- sets the stage: what is watched is the skin on the run, and Neck taking it off
  key("D", true) wait(0.5)
  screenshot(skin)
  key("D", false)
  assert(deer.hub().CurrentSkin == skin)
  assert(not (mesh.NormalSMR.enabled and mesh.NormalSMR.object.active), "the deer shows under the " .. skin)

  tap("E") wait(0.2)
  assert(deer.hub().CurrentSkin == "Deer" and deer.state() == "Normal", "Neck only takes the skin off")
  assert(mesh.NormalSMR.enabled and mesh.NormalSMR.object.active)
end

mesh:SkinChange_ByType("Tiger")  -- sets the stage
mesh:SkinChange_ByType("Deer")  -- sets the stage: a skin changed straight back
assert(mesh.NormalSMR.enabled and not named("TigerMesh"))

deer.place(30, -12, 160)
tap("V") wait(0.5)
assert(deer.state() == "Photo" and named("Selfie") and not named("HUD"))
screenshot("selfie")
tap("V") wait(0.2)
assert(deer.state() == "Normal" and not named("Selfie"))
