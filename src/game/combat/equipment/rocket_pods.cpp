/*
 * Collects targets while Attack is held and sends missiles at them in volleys. Awake takes one
 * mark for each picture in the interface, which caps the number of targets. UpdateMe then marks
 * what is aimed at, decides whether to launch, and redraws the marks last, so that they show the
 * outcome of the same frame. The marks and isFired carry a volley from the hold to its launch.
 */
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/equipment/d_equip_gun.h"
#include "game/combat/projectiles/homing_particles.h"
#include "game/creature/neck/ray_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

/// While Attack is held it marks whatever the aim sweeps over. It sends a rocket to each mark when Attack is
/// released, and every so often meanwhile.
class DEquip_RocketPods : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_RocketPods>& f);

    // Empty so that the base's interval sends nothing; Launch plays the shot's effects itself.
    void Fire() override {}
    void UpdateMe() override;

private:
    struct Mark {
        Ref<UIRect> picture;
        Ref<Collider> target;
    };

    void Awake() override;
    void OnDisable() override;
    void MarkAimedObject();
    void Launch();
    void ClearMarks();
    void UpdateMarks() const;

    std::vector<Ref<HomingMissile>> Missiles;  // at least one for each mark
    // False from the first update of a hold until a launch succeeds, which is how a release is
    // noticed.
    bool isFired = true;
    std::vector<Mark> TargetDictionary;
    // Seconds.
    float coolTime = 2;
    float firedTime = 0;
    float fInterval = 2;
    float fTime = 0;
};

REGISTER_TYPE(DEquip_RocketPods);

void DEquip_RocketPods::Describe(Fields<DEquip_RocketPods>& f) {
    f.Required("Missiles", &DEquip_RocketPods::Missiles);
    f.Field("coolTime", &DEquip_RocketPods::coolTime);
    f.Field("fInterval", &DEquip_RocketPods::fInterval);
}

void DEquip_RocketPods::Awake() {
    DEquip_Gun::Awake();
    fTime = fInterval;
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        for (const Object* mark : ui->MissileTargetParent->Children())
            TargetDictionary.push_back({mark->GetComponent<UIRect>(), nullptr});
    }
}

// Nothing else would take the marks off the screen.
void DEquip_RocketPods::OnDisable() {
    DEquip_Gun::OnDisable();
    // Otherwise a hold cut short by taking the pods off could launch on the first update after
    // they are worn again.
    isFired = true;
    ClearMarks();
    UpdateMarks();
}

void DEquip_RocketPods::UpdateMe() {
    if (IsUsing) {
        isFired = false;
        MarkAimedObject();
        fTime -= Time::Delta();
    }
    // While held, the timer decides; after release, a volley still owed does. With both times at 2
    // and a hold of 5 seconds, volleys go at about 2 and 4. The release at 5 falls within the cool
    // time, so it is tried again each update and goes at about 6.
    if (IsUsing ? fTime < 0 : !isFired) {
        Launch();
        fTime = fInterval;
    }
    UpdateMarks();
}

void DEquip_RocketPods::MarkAimedObject() {
    const Ref<Object> aimed = RayCTRL->StickObj();
    if (!aimed || !(aimed->GetComponent<ObjectHasHealthBar>() || aimed->GetComponent<EnemyHitBox>())) return;
    const Ref<Collider> collider = aimed->GetComponent<Collider>();
    // A collider takes one mark at most, however long the aim rests on it.
    if (!collider || std::ranges::count(TargetDictionary, collider, &Mark::target) > 0) return;
    const auto unused = std::ranges::find_if(TargetDictionary, [](const Mark& mark) { return !mark.target; });
    // With every mark taken, further targets are passed over until a launch frees the marks.
    if (unused == TargetDictionary.end()) return;
    SoundManager::PlaySound(Sfx::LockOn);
    unused->target = collider;
}

void DEquip_RocketPods::Launch() {
    // Returning before anything changes keeps the marks and isFired for the next try.
    if (Time::Now() - firedTime < coolTime) return;
    firedTime = Time::Now();
    isFired = true;
    size_t tube = 0;
    for (const Mark& mark : TargetDictionary) {
        // Only filled marks use up a tube: targets in marks 0 and 2 take missiles 0 and 1. With
        // fewer missiles than targets, `at` throws.
        if (mark.target) Missiles.at(tube++)->Fire(mark.target);
    }
    FireFXOnly();
    ClearMarks();
    // The kick goes to the mount on the back, unlike the base shot, which calls the checker's
    // Fire.
    dEquipChecker->Fire_Spine();
}

void DEquip_RocketPods::ClearMarks() {
    for (Mark& mark : TargetDictionary) mark.target = nullptr;
}

// A target behind the camera has no place on the screen, and a broken one no bounds.
void DEquip_RocketPods::UpdateMarks() const {
    for (const auto& [picture, target] : TargetDictionary) {
        if (!picture) continue;
        // Testing IsUsing hides the marks on release, even while their targets wait for a delayed
        // launch.
        const bool marked = IsUsing && target && target->IsLive();
        const Vec3 onScreen =
            marked ? Camera::Main()->WorldToScreenPoint(target->WorldBounds().Center()) : kZero;
        // An unmarked picture gets a zero position, so this one test hides it as well as a target
        // behind the camera.
        picture->Owner().SetActive(onScreen.z > 0);
        if (onScreen.z > 0) picture->SetScreenPosition(onScreen);
    }
}

}  // namespace game
