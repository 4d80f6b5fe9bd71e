/*
 * Describes what each of the creature's attacks does, as rows of a table labelled by attack type.
 */
#pragma once

#include "game/combat/effect_type.h"
#include "game/creature/attack_type.h"
#include "game/game.h"
#include "game/shell/data/enum_table.h"

namespace game {

/// One attack of the creature.
struct DeerAttack {
    static void Describe(Fields<DeerAttack>& f);

    // The label of the row in EnumTable. Describe leaves it out, since the row's name in the
    // content gives the type.
    DAttackType dAttackType = DAttackType::Other;
    int Damage = 0;
    float DamageInterval = 0;  // seconds
    bool activateRagdoll = false;
    EffectType effectType = EffectType::None;
};

struct DeerAttackDataScriptable {
    static void Describe(Fields<DeerAttackDataScriptable>& f);

    EnumTable<DAttackType, DeerAttack, &DeerAttack::dAttackType> AttackList;
};

}  // namespace game
