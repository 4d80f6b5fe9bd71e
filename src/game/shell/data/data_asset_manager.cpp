/*
 * Binds the designers' tables to the structs that hold them in memory. Each Describe pairs the
 * name used in content with a member, so a name changed on one side must change on the other.
 * Tables labelled by an enum go through the codec at the top, which finds the row from its name.
 * DataAssetManager ties the tables together and hands them out through its static accessors. The
 * only lookup done here is EnemySpawnCount, which searches a spawn entry for one type of enemy.
 */
#include "game/shell/data/data_asset_manager.h"

#include "engine/content/describe.h"

// Reads a table whose rows are keyed by the names of an enum. C++ needs this specialisation
// declared before its first use, so it stands ahead of the Describe methods with EnumTable fields.
template <class E, class Row, E Row::*Label>
struct engine::Codec<game::EnumTable<E, Row, Label>> {
    static void Read(game::EnumTable<E, Row, Label>& out, const Value& value, Reader& reader) {
        // Only named rows are accepted. A value with items listed by position, or one that is no
        // table, is reported and leaves `out` as it was.
        if (!reader.Expect(value.IsTable() && value.Items().empty(), "rows by name", value)) return;
        for (const auto& [name, row] : value.AsTable().entries) {
            const Reader::Step step(reader, name);
            // The number found for the name is the row's position, so the order of rows in the
            // content does not matter. A name the enum lacks is skipped and the rows after it are
            // still read; rows not mentioned keep their defaults.
            if (const auto index = ReadEnum(NamesOf(E{}), name, reader))
                ReadValue(out.rows[*index], row, reader);
        }
    }
    static Value Write(const game::EnumTable<E, Row, Label>& field) { return ToValue(field.rows); }
};

namespace game {

REGISTER_TYPE(DataAssetManager);

// Each table is required because the accessors dereference it without a check.
void DataAssetManager::Describe(Fields<DataAssetManager>& f) {
    f.Required("bRAMBOKSetting", &DataAssetManager::bRAMBOKSetting);
    f.Required("deerAttackData", &DataAssetManager::deerAttackData);
    f.Required("enemyData", &DataAssetManager::enemyData);
    f.Required("effectData", &DataAssetManager::effectData);
    f.Required("constant", &DataAssetManager::constant);
    f.Required("tvManData", &DataAssetManager::tvManData);
}

// Covers just the members that vary; the static tags and group names stay in code.
void ConstantScriptable::Describe(Fields<ConstantScriptable>& f) {
    f.Field("FORCE_SMALL", &ConstantScriptable::FORCE_SMALL);
    f.Field("FORCE_MEDIUM", &ConstantScriptable::FORCE_MEDIUM);
    f.Field("FORCE_LARGE", &ConstantScriptable::FORCE_LARGE);
    f.Field("NormalMappingWeight", &ConstantScriptable::NormalMappingWeight);
    f.Field("Resolutions", &ConstantScriptable::Resolutions);
}

void BRAMBOKSettingScriptable::Describe(Fields<BRAMBOKSettingScriptable>& f) {
    f.Field("IsDebug", &BRAMBOKSettingScriptable::IsDebug);
    f.Field("IsPuppetOn", &BRAMBOKSettingScriptable::IsPuppetOn);
    f.Field("IsRopeOn", &BRAMBOKSettingScriptable::IsRopeOn);
    f.Field("DeerAttackType", &BRAMBOKSettingScriptable::DeerAttackType);
    f.Field("UIActive", &BRAMBOKSettingScriptable::UIActive);
    f.Field("NoDamage", &BRAMBOKSettingScriptable::NoDamage);
    f.Field("MaxPower", &BRAMBOKSettingScriptable::MaxPower);
}

// dAttackType is left out on purpose: the name of the row already says which attack it is, and a
// second entry could contradict it.
void DeerAttack::Describe(Fields<DeerAttack>& f) {
    f.Field("Damage", &DeerAttack::Damage);
    f.Field("DamageInterval", &DeerAttack::DamageInterval);
    f.Field("activateRagdoll", &DeerAttack::activateRagdoll);
    f.Field("effectType", &DeerAttack::effectType);
}

void DeerAttackDataScriptable::Describe(Fields<DeerAttackDataScriptable>& f) {
    f.Field("AttackList", &DeerAttackDataScriptable::AttackList);
}

// EffectTYPE has no field here, as the row's name in EffectList stands for it.
void Effect::Describe(Fields<Effect>& f) {
    f.Field("Name", &Effect::Name);
    f.Field("ParticleObject", &Effect::ParticleObject);
    f.Field("SoundEffect", &Effect::SoundEffect);
}

// GunType likewise comes from the row's name in EffectGunList.
void Effect_Gun::Describe(Fields<Effect_Gun>& f) {
    f.Field("FireFXPrefab", &Effect_Gun::FireFXPrefab);
    f.Field("ShellFXPrefab", &Effect_Gun::ShellFXPrefab);
    f.Field("FireSFX", &Effect_Gun::FireSFX);
    f.Field("FireInterval", &Effect_Gun::FireInterval);
}

// Every track is required, unlike the single sounds of EffectDataScriptable, which are plain
// fields.
void BGM::Describe(Fields<BGM>& f) {
    f.Required("BGM_E", &BGM::BGM_E);
    f.Required("BGM_D", &BGM::BGM_D);
    f.Required("BGM_C", &BGM::BGM_C);
    f.Required("BGM_B", &BGM::BGM_B);
    f.Required("BGM_A", &BGM::BGM_A);
    f.Required("BGM_D_Future", &BGM::BGM_D_Future);
    f.Required("BGM_C_Future", &BGM::BGM_C_Future);
    f.Required("BGM_B_Future", &BGM::BGM_B_Future);
    f.Required("BGM_KOALA", &BGM::BGM_KOALA);
    f.Required("BGM_BossDog", &BGM::BGM_BossDog);
    f.Required("BGM_WARP", &BGM::BGM_WARP);
    f.Required("BGM_Future", &BGM::BGM_Future);
    f.Required("BGM_Riding", &BGM::BGM_Riding);
    f.Required("BGM_Juke", &BGM::BGM_Juke);
    f.Required("BGM_BossDeer", &BGM::BGM_BossDeer);
    f.Required("BGM_BossDeer_2", &BGM::BGM_BossDeer_2);
    f.Required("BGM_Title", &BGM::BGM_Title);
    f.Required("BGM_Suspence", &BGM::BGM_Suspence);
    f.Required("BGM_DLC", &BGM::BGM_DLC);
    f.Required("BGM_DLC_2", &BGM::BGM_DLC_2);
}

void EffectDataScriptable::Describe(Fields<EffectDataScriptable>& f) {
    f.Field("EffectList", &EffectDataScriptable::EffectList);
    // A plain list, unlike its two neighbours: a clip is found by its position, so the order in
    // the content must follow the `Sfx` numbers.
    f.Field("SFXList", &EffectDataScriptable::SFXList);
    f.Field("EffectGunList", &EffectDataScriptable::EffectGunList);
    f.Field("BGM", &EffectDataScriptable::BGM);
    f.Field("SE_CAR_AccelHigh", &EffectDataScriptable::SE_CAR_AccelHigh);
    f.Field("SE_CAR_AccelLow", &EffectDataScriptable::SE_CAR_AccelLow);
    f.Field("SE_CAR_DecelHigh", &EffectDataScriptable::SE_CAR_DecelHigh);
    f.Field("SE_CAR_DecelLow", &EffectDataScriptable::SE_CAR_DecelLow);
    f.Field("SE_CAR_AccelHigh_SF", &EffectDataScriptable::SE_CAR_AccelHigh_SF);
    f.Field("SE_CAR_AccelLow_SF", &EffectDataScriptable::SE_CAR_AccelLow_SF);
    f.Field("SE_CAR_DecelHigh_SF", &EffectDataScriptable::SE_CAR_DecelHigh_SF);
    f.Field("SE_CAR_DecelLow_SF", &EffectDataScriptable::SE_CAR_DecelLow_SF);
    f.Field("SushiMeshes", &EffectDataScriptable::SushiMeshes);
}

void EnemyAttack::Describe(Fields<EnemyAttack>& f) {
    f.Field("AttackName", &EnemyAttack::AttackName);
    f.Field("Damage", &EnemyAttack::Damage);
    f.Field("DamageInterval", &EnemyAttack::DamageInterval);
    f.Field("activateRagdoll", &EnemyAttack::activateRagdoll);
    f.Field("effectType", &EnemyAttack::effectType);
}

void Enemy::Describe(Fields<Enemy>& f) {
    f.Field("EnemyAttackList", &Enemy::EnemyAttackList);
    f.Field("EnemyPrefab", &Enemy::EnemyPrefab);
    f.Field("Durability", &Enemy::Durability);
    f.Field("IsPolice", &Enemy::IsPolice);
    f.Field("Voices_Damaged", &Enemy::Voices_Damaged);
    f.Field("Voices_Dead", &Enemy::Voices_Dead);
    f.Field("DeadRagdoll", &Enemy::DeadRagdoll);
}

// Both values are required: the type is what EnemySpawn::EnemySpawnCount searches for, and the
// count is what it returns.
void EnemySpawnCount::Describe(Fields<EnemySpawnCount>& f) {
    f.Required("enemyType", &EnemySpawnCount::enemyType);
    f.Required("Count", &EnemySpawnCount::Count);
}

void EnemySpawn::Describe(Fields<EnemySpawn>& f) {
    f.Field("EnemySpawnCountList", &EnemySpawn::EnemySpawnCountList);
    f.Field("NecessaryThrill", &EnemySpawn::NecessaryThrill);
    f.Field("Hour", &EnemySpawn::Hour);
}

// Inside EnemySpawn this name means the method and hides the row struct of the same name, which is
// why the loop uses `auto`.
int EnemySpawn::EnemySpawnCount(EnemyType enemyType) const {
    for (const auto& row : EnemySpawnCountList) {
        // The first match wins and duplicates are not added up: two rows of one type with counts 3
        // and 5 give 3.
        if (row.enemyType == enemyType) return row.Count;
    }
    // A type without a row counts as none, so content need not list it.
    return 0;
}

void EnemyDataScriptable::Describe(Fields<EnemyDataScriptable>& f) {
    f.Field("EnemyList", &EnemyDataScriptable::EnemyList);
    f.Field("EnemySpawnList", &EnemyDataScriptable::EnemySpawnList);
    f.Field("EnemySpawnList_Future", &EnemyDataScriptable::EnemySpawnList_Future);
}

void TVManAsset::Describe(Fields<TVManAsset>& f) {
    f.Field("TName", &TVManAsset::TName);
    f.Field("TMaterial", &TVManAsset::TMaterial);
    f.Field("TVoice", &TVManAsset::TVoice);
}

void TVManData::Describe(Fields<TVManData>& f) {
    f.Field("TVChangeInterval", &TVManData::TVChangeInterval);
    f.Field("TVNoiseTime", &TVManData::TVNoiseTime);
    f.Field("TVNoiseMaterial", &TVManData::TVNoiseMaterial);
    f.Field("TVManAssets", &TVManData::TVManAssets);
}

}  // namespace game
