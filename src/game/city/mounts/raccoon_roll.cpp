/*
 * Swaps a hidden human in for the creature one second after mounting, and hides the human again at
 * once on dismounting. Mounted starts the delayed call and keeps its handle in `trick`, and
 * DisMounted uses that handle to cancel it. Apart from this, Update passes the stick to the
 * human's animator, shown or not.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/skins/d_mesh.h"
#include "game/shell/input/input_utility.h"
#include "kits/tween/tween.h"

namespace game {

/// The raccoon's trick: a second after being mounted it turns its rider into a human.
class RaccoonRoll : public Behaviour {
public:
    static void Describe(Fields<RaccoonRoll>& f) {
        f.Required("humanTransform", &RaccoonRoll::humanTransform);
        f.Required("humanAnimator", &RaccoonRoll::humanAnimator);
        f.Action("Mounted", &RaccoonRoll::Mounted);
        f.Action("DisMounted", &RaccoonRoll::DisMounted);
    }

    void Mounted() {
        constexpr float kWait = 1;
        trick = Tween::DelayedCall(*this, kWait, [this] {
            BrambokManager::Instance()->DMeshScript->AllMeshObjectHide();
            ShowHuman(true);
        });
    }
    void DisMounted() {
        // A dismount within the second has to cancel the call, or the human would appear with
        // nobody mounted.
        trick.Kill();
        ShowHuman(false);
    }

private:
    void Update() override {
        const Vec2 stick = InputUtility::LeftStick();
        humanAnimator->SetFloat("Walk", std::abs(stick.x + stick.y));
    }
    void ShowHuman(bool shown) const {
        // Only the children are switched, so humanTransform itself stays as it was.
        for (Object* part : humanTransform->Children()) part->SetActive(shown);
    }

    Ref<Object> humanTransform;
    Ref<Animator> humanAnimator;
    TweenHandle trick;
};

REGISTER_TYPE(RaccoonRoll);

}  // namespace game
