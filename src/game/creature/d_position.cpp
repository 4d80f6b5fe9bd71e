/*
 * Lines up the four-legged, upright and riding bodies each update, according to the creature's
 * state. Once the poses are settled, the head controller corrects either the character or the
 * puppet's pelvis. The order matters, since that correction works on poses copied just before.
 */
#include "engine/content/describe.h"
#include "game/city/vehicles/d_rider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/d_human.h"
#include "game/creature/neck/head_controller.h"

namespace game {

/// Keeps the creature's bodies together: whichever is not in charge goes where the other is.
class DPosition : public UpdateFromEx {
public:
    static void Describe(Fields<DPosition>& f) { f.Required("RiderPosiTra", &DPosition::RiderPosiTra); }

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Brambok); }
    void Start() override { head = BrambokManager::Instance()->HeadControllerScript; }

    void UpdateMe() override {
        FollowTheBodyInCharge();
        if (BrambokManager::StateEquals(DSTATE::Ragdoll) || BrambokManager::StateEquals(DSTATE::Dead)) {
            head->ModifyCharacterPosition();
        } else {
            head->ModifyPuppetPelvisPosition_WithPuppetCheck();
        }
    }

    // The upright body is handled before the ride. While riding, it therefore copies the pose the
    // four-legged body had before this update moved it to the rider, and catches up on the next.
    // In human form the four-legged body follows the upright one, and the rider goes to its
    // waiting place.
    void FollowTheBodyInCharge() {
        Object& fourLegs = head->Owner();
        Object& upright = BrambokManager::Instance()->DHumanScript->Owner();
        if (BrambokManager::StateEquals(DSTATE::Human)) {
            fourLegs.SetPose(upright.Position(), upright.Rotation());
        } else {
            upright.SetPose(fourLegs.Position(), fourLegs.Rotation());
        }
        Object& rider = BrambokManager::Instance()->DRiderScript->Owner();
        if (BrambokManager::StateEquals(DSTATE::Ride)) {
            fourLegs.SetPose(rider.Position(), rider.Rotation());
        } else {
            rider.SetPose(RiderPosiTra->Position(), RiderPosiTra->Rotation());
        }
    }

    Ref<Object> RiderPosiTra;  // where the riding body waits
    Ref<HeadController> head;
};

REGISTER_TYPE(DPosition);

}  // namespace game
