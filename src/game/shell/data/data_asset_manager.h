/*
 * Gives the rest of the game read access to the content tables through static accessors, with one
 * manager instance behind them. Each accessor goes from Instance() to an asset and returns a const
 * reference, so no table is copied on the way.
 */
#pragma once

#include "game/shell/data/attack_data.h"
#include "game/shell/data/constants.h"
#include "game/shell/data/effect_data.h"
#include "game/shell/data/enemy_data.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Holds the designers' tables of content/tables, which code only reads. The boot container carries it;
/// without one, every read throws.
class DataAssetManager : public SceneSingleton<DataAssetManager> {
public:
    static void Describe(Fields<DataAssetManager>& f);

    // Neither the instance nor the asset is tested here, so code that may run without the manager
    // has to check before it reads.
    static const ConstantScriptable& Constant() { return *Instance()->constant; }
    static const BRAMBOKSettingScriptable& BRAMBOKSetting() { return *Instance()->bRAMBOKSetting; }
    static const DeerAttackDataScriptable& DeerAttackData() { return *Instance()->deerAttackData; }
    static const EnemyDataScriptable& EnemyData() { return *Instance()->enemyData; }
    static const EffectDataScriptable& EffectData() { return *Instance()->effectData; }
    // The accessor hides the struct of the same name inside this class, hence the `game::` here
    // and on the member below.
    static const game::TVManData& TVManData() { return *Instance()->tvManData; }

private:
    Asset<BRAMBOKSettingScriptable> bRAMBOKSetting;
    Asset<DeerAttackDataScriptable> deerAttackData;
    Asset<EnemyDataScriptable> enemyData;
    Asset<EffectDataScriptable> effectData;
    Asset<ConstantScriptable> constant;
    Asset<game::TVManData> tvManData;
};

}  // namespace game
