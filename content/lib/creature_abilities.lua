-- The controller of the creature's upright body. Abilities are asked in this order.

local SOLID = { "Default", "Slender", "Ground" }

local function interrupts(...)
  return each({ ... }, function(ability) return ref(".", ability) end)
end

-- It rams only on the ground, or it would break every wall that it jumps up to climb.
local function ram(on) return call("Ram", "DHitColliderSpecial.IsActive", on) end

return {
  ThirdPersonEngine { m_GroundMask = SOLID, m_MaxAngleSlope = 55 }, tpPlayerInput {}, AnimatorManager {},
  Locomotion { m_StationaryTurnSpeed = 420, m_MovingTurnSpeed = 480, OnEnterAbilityEvent = ram(true), OnExitAbilityEvent = ram(false) },
  JumpAbility { jumpPower = 20, IgnoreAbilities = interrupts("Locomotion", "FallAbility", "RollAbility") },
  FallAbility {
    IgnoreAbilities = interrupts("Locomotion", "JumpAbility"),
    hardLanded = { call("Impact", "ParticleSystem.Play"), call("Impact", "AudioSource.Play") },
  },
  RollAbility {
    speedOnRolling = 11, IgnoreAbilities = interrupts("Locomotion", "FallAbility"),
    OnEnterAbilityEvent = ram(true), OnExitAbilityEvent = ram(false),
  },
  StepUpAbility { m_ClimbableMask = SOLID, m_ForwardDeltaFromLedge = 0.33, IgnoreAbilities = interrupts "Locomotion" },
  LowerClimbAbility { m_ClimbableMask = { "Default", "Slender" }, IgnoreAbilities = interrupts("Locomotion", "JumpAbility", "FallAbility") },
  ClimbingAbility {
    m_ClimbableMask = { "Ledge" }, m_ForwardDeltaFromLedge = 0.4, m_MaxDistanceToFindLedge = 1.1, m_TimeToTurnLedge = 0.7, m_TransitionDuration = 0.1,
    IgnoreAbilities = interrupts("JumpAbility", "FallAbility"),
  },
  ClimbLadderAbility {
    m_LadderMask = { "Ladder" }, m_OffsetFromLadder = 0.38, m_MaxDistanceToCast = 1.4,
    IgnoreAbilities = interrupts("Locomotion", "JumpAbility", "FallAbility"),
  },
  -- Only when asked: running off a roof is half the fun.
  DropToClimbAbility {
    m_DroppableLayer = { "Ledge" }, m_AutomaticDrop = false, m_DistanceToCast = 1.2,
    IgnoreAbilities = interrupts("Locomotion", "RollAbility"),
  },
  require "lib/climbing_hands" (),

  object "Toes" {
    at = { 0, 0.11, 0.3 }, layer = "Sensor", BoxCollider { size = { 0.3, 0.06, 0.2 }, isTrigger = true },
    StepUp { stepUpChild = ref "Shins", up = 0.1, layerMask = { "Default", "Slender" } },
    object "Shins" { at = { 0, 0.7, 0.2 }, layer = "Sensor", BoxCollider { size = { 0.4, 1.1, 0.8 }, isTrigger = true }, StepUpChild {} },
  },
}
