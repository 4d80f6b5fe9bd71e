-- The small behaviours that content may hang on anything.
local function near(a, b, within) return math.abs(a - b) < (within or 0.01) end

launch { scene = "Props" }
named("Leader").position = { x = 10, y = 0, z = 0 }
local impact = find("DestroyOnParticlesDone")
impact:Initialize("No such pool")
impact.enabled = true
find("AnimationEventEffects"):InstantiateEffect(0)
expect_error("Incorrect effect number")
find("AnimationEventEffects"):InstantiateEffect(-1)
wait(0.3)
assert(named("Spell").parent.name == "Caster" and near(named("Spell").position.z, 3))
assert(named("Beef") and not named("Cow") and not named("Console Only"))
assert(named("Tossed").position.z < -0.5 and named("Tossed").position.y > 5)

wait(0.9)
assert(alive(impact), "it was put away with particles still in the air")
assert(not named("Spell") and not named("Tossed"))
assert(named("Fading"):get("BoxCollider").isTrigger and not find("RigidbodySleep"))

wait(2)
assert(not alive(impact))
for name, x in pairs { Rigid = 10, Sideways = 10, Smooth = 10, Fly = 8.1 } do assert(near(named(name).position.x, x, 0.12), name) end

for _, angle in ipairs { 340, 0 } do
  pointer(100, 100, true) frames(2)
  pointer(200, 100, true) frames(2)
  pointer(200, 100, false) frames(2)
  assert(near((named("Globe").rotation.y - angle + 180) % 360, 180))
  find("ObjectRotator"):DirectionChange()
end
