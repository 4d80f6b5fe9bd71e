/*
 * Tracks the chest trigger the creature stands in, shows a button while it can be opened, and
 * drops a weapon on opening. Pressing the button only brings up the popup; TreasureOpen is a
 * separate, later step. That is why two references are kept: the current one is cleared on
 * leaving, the last one survives until the chest is opened.
 */
#include "game/combat/grabbing/d_treasure_checker.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/combat/effects/item_drop_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/publisher/rewards/ad_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/ui/ui_animation.h"

namespace game {

REGISTER_TYPE(DTreasureChecker);

void DTreasureChecker::Describe(Fields<DTreasureChecker>& f) {
    f.Watch("CanGetTreasure", &DTreasureChecker::CanGetTreasure);
    f.Action("TreasureOpen", &DTreasureChecker::TreasureOpen);
}

void DTreasureChecker::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Treasure")) currentTreasureTriggerObj = lastTreasureTriggerObj = other.Owner();
}

void DTreasureChecker::OnTriggerExit(Collider& other) {
    // Leaving one chest after entering another must not clear the newer one.
    if (currentTreasureTriggerObj == Ref<Object>(other.Owner())) currentTreasureTriggerObj = nullptr;
}

bool DTreasureChecker::CanGetTreasure() const {
    return currentTreasureTriggerObj && BrambokManager::StateIsNormalOrHuman();
}

void DTreasureChecker::UpdateMe() {
    const bool shown = CanGetTreasure();
    if (std::exchange(isButtonShown, shown) == shown) return;
    if (const auto touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Action(shown, TouchAction::Treasure);
    if (const auto ui = UIManager::Instance()) ui->TreasureButton->SetActive(shown);
}

bool DTreasureChecker::TreasureCheck() {
    if (!CanGetTreasure()) return false;
    // The press counts as handled even when there is no AdManager to show the popup.
    if (const auto ads = AdManager::Instance()) ads->ShowPopupCheck();
    return true;
}

void DTreasureChecker::TreasureOpen() {
    // Taking the reference out means a chest is used once. A call without one drops the weapon at
    // the camera.
    const Ref<Object> trigger = std::exchange(lastTreasureTriggerObj, nullptr);
    const Vec3 point = trigger ? trigger->Position() : Camera::Main()->Owner().Position();
    if (const auto drops = ItemDropManager::Instance()) drops->DropNewWeapon(point);
    // The trigger is a child of the chest, so the parent is destroyed and the trigger goes with
    // it.
    if (trigger) Destroy(trigger->Parent());
}

}  // namespace game
