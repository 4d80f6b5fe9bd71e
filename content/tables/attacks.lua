-- The creature's attacks by DAttackType. Everything has 100 HP, and divides the damage by its durability.

-- It repeats while it touches, and knocks things over.
local function blow(damage, interval, effect)
  return { Damage = damage, DamageInterval = interval, activateRagdoll = true, effectType = effect }
end

local function beam(damage, effect) return { Damage = damage, DamageInterval = 0.1, effectType = effect } end
local function bullet(damage, effect) return { Damage = damage, effectType = effect or "Ricochet_Normal" } end

return {
  AttackList = {
    Other = { Damage = 10 },

    Foot = blow(40, 0.32, "Foot"),
    Human_Tackle = blow(50, 0.3, "HumanAttack"),
    PunchRuch = { Damage = 25, effectType = "HumanAttack" },
    PunchFinish = blow(120, 0, "PunchFinish"),
    Katana = blow(250, 0, "HumanAttack"),
    LightSaber = blow(1000, 0, "LightSaber"),
    DLC_ChainSaw = beam(40, "Ricochet_Normal"),

    Car_Tackle = blow(150, 0.25, "BlowOff_Car"),
    Car_Tackle_Future = blow(220, 0.25, "BlowOff_Car"),
    Truck_Tackle = blow(320, 0.25, "BlowOff_Car"),
    Horse_Tackle = blow(70, 0.3, "Foot"),
    Horse_Attack = blow(140, 0.3, "PunchFinish"),
    Dragon = beam(45, "Explosion_S"),
    RoboGun = bullet(90, "Ricochet_Robo"),

    Beam = beam(15, "Shot1"),
    Beam_Big = beam(60, "Shot2"),
    Shot1 = bullet(20, "Shot1"),
    Shot2 = blow(250, 0, "Shot2"),
    DLC_KoalaBeam = beam(70, "Explosion_S"),
    DLC_KoalaBeam_Holo = beam(110, "LightningExplosion"),

    P01 = bullet(25),
    DesertEagle = bullet(35),
    Revolver = bullet(50),
    SubMachineGun = bullet(10),
    SMG02 = bullet(14),
    AK47 = bullet(18),
    LMG01 = bullet(24),
    GAT01 = bullet(16),
    DLC_GatlingGun = bullet(22),
    SG01 = bullet(20),
    DMR01 = blow(140, 0, "Ricochet_Robo"),
    RabbitGun = bullet(30, "Ricochet_Rabbit"),
    DLC_GoldenGun = bullet(200, "Ricochet_Robo"),
    FishWater = bullet(8, "DolphinFire"),
    FT01 = beam(22, "Explosion_S"),
    EG01 = blow(120, 0, "LightningExplosion"),

    Grenade = blow(160, 0, "Explosion_Grenade"),
    GLA01 = blow(160, 0, "Explosion_Grenade"),
    Rocketpods = blow(110, 0, "Explosion_M"),
    DLC_Sushi = blow(300, 0, "Explosion_L"),
  },
}
