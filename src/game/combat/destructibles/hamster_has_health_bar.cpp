/*
 * Replaces the base way of breaking with a sequence shared between the hamster and its wheel. The
 * hamster is marked broken and hung on the wheel, the wheel winds down, and a delayed call then
 * turns the hamster into a loose object that can be grabbed. The base `Destroy` is not called, so
 * there is no thrill, chest or fracturing.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "game/city/power/power_plant.h"
#include "game/combat/destructibles/auto_rotate.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"

namespace game {

/// The hamster whose wheel powers the city. Knocked out, it goes round with the wheel until that stops.
class HamsterHasHealthBar : public ObjectHasHealthBar {
public:
    static void Describe(Fields<HamsterHasHealthBar>& f) {
        f.Required("autoRotate", &HamsterHasHealthBar::autoRotate);
        f.Field("StopTime", &HamsterHasHealthBar::StopTime);
        f.Field("Cables", &HamsterHasHealthBar::Cables);
    }

    void Destroy() override {
        MarkBroken(Owner());
        PlayExplosion();
        Owner().SetParent(autoRotate->Owner());
        GetComponentInChildren<Animator>()->SetTrigger("Dead");
        SoundManager::PlaySound(Sfx::HamsterPop);
        autoRotate->DoStop(StopTime);
        // Uses the same time as the wind-down above, so the hamster comes loose as the wheel
        // reaches zero speed.
        After(StopTime, [this] { FallOff(); });
        if (const auto plant = PowerPlant::Instance()) plant->OFF(Cables);
    }

private:
    void FallOff() {
        // Added only now, so that the turning parent carries the hamster until physics takes over.
        Owner().AddComponent<Rigidbody>();
        Owner().SetTag(ConstantScriptable::Tag_Grabbable);
    }

    Ref<AutoRotate> autoRotate;
    float StopTime = 5;  // seconds
    std::vector<Ref<MeshRenderer>> Cables;
};

REGISTER_TYPE(HamsterHasHealthBar);

}  // namespace game
