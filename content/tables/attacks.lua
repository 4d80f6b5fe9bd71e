-- The creature's attacks by DAttackType. A row that is left out does no damage and shows no effect.
return {
  AttackList = {
    Foot = { Damage = 1, DamageInterval = 0.3, activateRagdoll = true, effectType = "Foot" },
    Human_Tackle = { Damage = 2, DamageInterval = 0.3, activateRagdoll = true, effectType = "HumanAttack" },
  },
}
