/*
 * Pausing and resuming share one path, which stops the input, tells the creature's head and rider,
 * sets the global time scale and shows or hides the touch buttons.
 */
#include "game/shell/scenes/time_scale_manager.h"

#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "game/city/vehicles/d_rider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/d_input_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/touch/touch_button_manager.h"

namespace game {

REGISTER_TYPE(TimeScaleManager);

void TimeScaleManager::Describe(Fields<TimeScaleManager>& f) {
    f.Action("ToZero", &TimeScaleManager::ToZero);
    f.Action("ToOne", &TimeScaleManager::ToOne);
}

void TimeScaleManager::SetPaused(bool paused) {
    DInputManager::InputStopMoment();
    // A scene without a creature can still be paused: its absence is only logged, and the steps
    // below run either way.
    if (const Ref<BrambokManager> creature = BrambokManager::Instance()) {
        creature->HeadControllerScript->TimeScaleChange(paused);
        creature->DRiderScript->TimeScaleChange(paused);
    } else {
        Log("{}", paused ? "ないzero！！" : "ないone！！");
    }
    // The earlier scale is not remembered, so resuming gives 1 even if it was something else
    // before the pause.
    Time::SetScale(paused ? 0 : 1);
    Input::Vibrate(0, 0);
    if (const auto touch = TouchButtonManager::Instance()) touch->AllButtonSetActive(!paused);
}

}  // namespace game
