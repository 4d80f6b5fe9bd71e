-- A deer walks and runs by root motion, goes limp, tumbles down the stairs and stands again.
for _, step in ipairs { 0.02, 0.033 } do
  launch { scene = "Stairs", size = { 480, 320 } }
  fixed_step(step)
  local deer, pelvis, animator, puppet = named "Deer", named "Pelvis", find "Animator", find "Puppet"

  animator:SetParameter("Speed", 1)
  wait_until(function() return deer.position.z > -8 end, 2)
  animator:SetParameter("Speed", 2)
  wait_until(function() return deer.position.z > -1 end, 2)

  animator.enabled, puppet.state = false, "Dead"
  strip("tumble_" .. step, 8, 0.2)
  wait_until(function() return named("PelvisBody"):get("Rigidbody").sleeping end, 12)
  local lying = pelvis.position
  assert(lying.z > 4.4 and lying.y > 0 and lying.y < 0.5, "it lies at the foot of the stairs")

  deer.position = raycast(lying, { 0, -1, 0 }, 2, { "Default" }).point
  animator:SetParameter("Speed", 0)
  animator.enabled, puppet.state = true, "Alive"
  frames(1)
  assert(pelvis.position.y < 0.5, "it starts from where it lay")
  strip("rise_" .. step, 6, 0.08, { subject = deer })
  assert(pelvis.position.y > 0.8 and pelvis.up.y > 0.95, "it stands")
  quit()
end
