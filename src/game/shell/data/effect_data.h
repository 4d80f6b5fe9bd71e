/*
 * Describes the effects, gun effects, music and single sounds that content supplies.
 * EffectDataScriptable gathers them: two tables are labelled by an enum, while the sound list is
 * addressed by number.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/mesh/mesh.h"
#include "game/combat/effect_type.h"
#include "game/combat/gun_type.h"
#include "game/game.h"
#include "game/shell/data/enum_table.h"

namespace game {

struct Effect {
    static void Describe(Fields<Effect>& f);

    std::string Name = "なまえ";
    // The label EnumTable uses for the row. It is not read as a field, because the row's name
    // supplies it.
    EffectType EffectTYPE = EffectType::Foot;
    /// Its rotation is the effect's default rotation.
    Prefab ParticleObject;
    Asset<AudioClip> SoundEffect;
};

struct Effect_Gun {
    static void Describe(Fields<Effect_Gun>& f);

    // The member takes the name of its own type, so the type has to be written with `game::`.
    game::GunType GunType = game::GunType::Other;
    Prefab FireFXPrefab;
    Prefab ShellFXPrefab;
    Asset<AudioClip> FireSFX;
    float FireInterval = 0.5f;  // seconds
};

/// The music set.
struct BGM {
    static void Describe(Fields<BGM>& f);

    Asset<AudioClip> BGM_E;
    Asset<AudioClip> BGM_D;
    Asset<AudioClip> BGM_C;
    Asset<AudioClip> BGM_B;
    Asset<AudioClip> BGM_A;
    Asset<AudioClip> BGM_D_Future;
    Asset<AudioClip> BGM_C_Future;
    Asset<AudioClip> BGM_B_Future;
    Asset<AudioClip> BGM_KOALA;
    Asset<AudioClip> BGM_BossDog;
    Asset<AudioClip> BGM_WARP;
    Asset<AudioClip> BGM_Future;
    Asset<AudioClip> BGM_Riding;
    Asset<AudioClip> BGM_Juke;
    Asset<AudioClip> BGM_BossDeer;
    Asset<AudioClip> BGM_BossDeer_2;
    Asset<AudioClip> BGM_Title;
    Asset<AudioClip> BGM_Suspence;
    Asset<AudioClip> BGM_DLC;
    Asset<AudioClip> BGM_DLC_2;
};

struct EffectDataScriptable {
    static void Describe(Fields<EffectDataScriptable>& f);

    EnumTable<EffectType, Effect, &Effect::EffectTYPE> EffectList;
    // `Sfx` numbers are positions in this list. Inserting a clip in the middle shifts the later
    // ones, and their numbers would then play the wrong sound; SoundChoice turns a position past
    // the end into no sound.
    std::vector<Asset<AudioClip>> SFXList;
    EnumTable<GunType, Effect_Gun, &Effect_Gun::GunType> EffectGunList;
    // Qualified because the member hides the struct's name from here on.
    game::BGM BGM;
    Asset<AudioClip> SE_CAR_AccelHigh;
    Asset<AudioClip> SE_CAR_AccelLow;
    Asset<AudioClip> SE_CAR_DecelHigh;
    Asset<AudioClip> SE_CAR_DecelLow;
    Asset<AudioClip> SE_CAR_AccelHigh_SF;
    Asset<AudioClip> SE_CAR_AccelLow_SF;
    Asset<AudioClip> SE_CAR_DecelHigh_SF;
    Asset<AudioClip> SE_CAR_DecelLow_SF;
    std::vector<Asset<Mesh>> SushiMeshes;
};

}  // namespace game
