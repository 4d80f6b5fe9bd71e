-- Nested prefabs, references across a scene, designer events, a clone, and a scene change asked for
-- in the middle of a pass by an object that destroys itself.
for _ = 1, 2 do
  launch { scene = "Bells" }
  local belfry = named("Church/Belfry"):get("Bell")
  assert(belfry.object.position.x == 5 and belfry.object.position.y == 10)
  assert(belfry.partner.partner.object == named("Curfew"))

  local clone = belfry:Clone():get("Bell")
  assert(clone.partner.object.parent == clone.object)
  assert(clone.partner.partner.object == named("Curfew"))

  clone.delay = 2
  wait(1.5)
  assert(belfry.partner.echoes == 1 and clone.partner.echoes == 0)
  wait(1)
  assert(belfry.partner.echoes == 1 and clone.partner.echoes == 1)

  wait_until(function() return scene() == "Empty" end, 1)
  assert(not alive(belfry) and find("Bell") == nil)
  quit()
end
