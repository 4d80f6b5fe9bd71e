/*
 * Plays an effect by looking up its row in the shared table and starting whatever particles and
 * sound the row has. Both overloads end in the one that takes a rotation, and it works without an
 * instance in the scene, which is needed only for the child limit.
 */
#include "game/combat/effects/effect_manager.h"

#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

constexpr float kEffectLifetime = 10;  // seconds
constexpr float kPitchPercent = 10;

}  // namespace

REGISTER_TYPE(EffectManager);

void EffectManager::Describe(Fields<EffectManager>& f) {
    f.Field("maxEfxCount", &EffectManager::maxEfxCount);
    f.Action(
        "EffectPlay", +[](EffectType effectType, Vec3 point) { EffectPlay(effectType, point); });
}

void EffectManager::EffectPlay(EffectType effectType, Vec3 point, Quat rotation) {
    // With the limit at 20, the first child goes once there are 21, and one call removes one at
    // most.
    if (const auto self = Instance(); self && std::ssize(self->Owner().Children()) > self->maxEfxCount) {
        Destroy(self->Owner().Child(0));
    }
    const Effect& effect = DataAssetManager::EffectData().EffectList[effectType];
    if (effect.ParticleObject) Destroy(Instantiate(effect.ParticleObject, point, rotation), kEffectLifetime);
    if (effect.SoundEffect) SoundManager::PlaySound_PitchRandom(effect.SoundEffect, kPitchPercent, point);
}

void EffectManager::EffectPlay(EffectType effectType, Vec3 point, bool isPrefabRotation) {
    const Prefab& particles = DataAssetManager::EffectData().EffectList[effectType].ParticleObject;
    // A row without particles has no prefab to ask for a rotation, so it falls back to none.
    EffectPlay(effectType, point, isPrefabRotation && particles ? particles.Rotation() : kNoRotation);
}

}  // namespace game
