/*
 * Relays animation commands from static calls to the scene's manager, which passes them to each
 * skin in its list.
 */
#include "game/sidescenes/avatar/skin_animation_manager.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(SkinAnimationManager);

void SkinAnimationManager::Describe(Fields<SkinAnimationManager>& f) {
    f.Required("deer_human", &SkinAnimationManager::deer_human);
    f.Field("HumanAnims", &SkinAnimationManager::HumanAnims);
}

void SkinAnimationManager::SetTriger_Human(const std::string& name) {
    const auto manager = Instance();
    if (!manager) return;
    // The body's own animator gets the trigger here too, unlike in CrossFadeInFixedTime, so that
    // body and skins change state together.
    manager->deer_human->SetTrigger(name);
    for (const Ref<AnimationConverter>& skin : manager->HumanAnims) skin->SetTrigger(name);
}

void SkinAnimationManager::CrossFadeInFixedTime(const std::string& state, float duration, int layer) {
    const auto manager = Instance();
    if (!manager) return;
    for (const Ref<AnimationConverter>& skin : manager->HumanAnims)
        skin->CrossFadeInFixedTime(state, duration, layer);
}

}  // namespace game
