#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"

namespace game {

/// Keeps the creature's bodies together: whichever is not in charge goes where the other is.
class DPosition : public UpdateFromEx {
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Brambok); }
    void Start() override { head = BrambokManager::Instance()->HeadControllerScript; }

    void UpdateMe() override {
        if (BrambokManager::StateEquals(DSTATE::Ragdoll) || BrambokManager::StateEquals(DSTATE::Dead)) {
            head->ModifyCharacterPosition();
        } else {
            head->ModifyPuppetPelvisPosition_WithPuppetCheck();
        }
    }

    Ref<HeadController> head;
};

REGISTER_TYPE(DPosition);

}  // namespace game
