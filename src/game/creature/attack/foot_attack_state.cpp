/*
 * Plays a stomp at a random pitch and fires one of the attack script's effect events when the
 * animator enters an attack state, with a variant of the effect or an extra sound for some skins.
 */
#include "engine/animation/state_behaviour.h"
#include "engine/content/describe.h"
#include "game/creature/attack/d_attack.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

/// On an attack's state: its sound, and one of the creature's attack effects.
class FootAttackState : public StateBehaviour {
public:
    static void Describe(Fields<FootAttackState>& f) {
        f.Field("effectIndex", &FootAttackState::effectIndex);
    }

private:
    void OnStateEnter(Animator&, const StateInfo&, int) override {
        constexpr int kSwipe = 1;
        constexpr int kClawedSwipe = 2;
        SoundManager::PlaySound_PitchRandom(Sfx::Stomp, 20);
        const SkinType skin = BrambokManager::CurrentSkin();
        // The index comes from content, so the skin is applied here: 1 becomes 2 for Tiger and
        // You, while 0 stays 0 whatever the skin.
        const bool clawed = effectIndex == kSwipe && (skin == SkinType::Tiger || skin == SkinType::You);
        BrambokManager::Instance()
            ->DAttackScript->EffectEventList.at(clawed ? kClawedSwipe : effectIndex)
            .Invoke();
        if (effectIndex != kSwipe && skin == SkinType::Bear) SoundManager::PlaySound(Sfx::BearSwipe);
    }

    int effectIndex = 0;
};

REGISTER_TYPE(FootAttackState);

}  // namespace game
