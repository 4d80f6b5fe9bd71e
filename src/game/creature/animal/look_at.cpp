/*
 * Turns a list of bones toward a direction after the animation has posed them. UpdateMe first
 * undoes the last turn, then LateUpdateMe finds the direction, eases `currentSmoothness` in or
 * out, and turns each bone by its weight. The rotations stored in each entry link one frame to the
 * next. LookAtDeer differs only in how it finds its target.
 */
#include "game/creature/animal/look_at.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "game/creature/brambok_manager.h"

namespace game {

/// For animals and enemies that watch the creature.
class LookAtDeer : public LookAt {
    void Awake() override {
        const Ref<BrambokManager> creature = BrambokManager::Instance();
        // A Target already set wins over the creature's hit box. With neither, the component
        // switches itself off.
        if (!Target && creature) Target = creature->HitBox();
        if (!Target) SetEnabled(false);
        LookAt::Awake();
    }
};

REGISTER_TYPE(LookAt);
REGISTER_TYPE(LookAtDeer);

void LookAt::BoneRotation::Describe(Fields<BoneRotation>& f) {
    f.Required("bone", &BoneRotation::bone);
    f.Field("weight", &BoneRotation::weight);
    f.Field("offset", &BoneRotation::offset);
}

void LookAt::Describe(Fields<LookAt>& f) {
    f.Field("active", &LookAt::active);
    f.Field("UseCamera", &LookAt::UseCamera);
    f.Field("Target", &LookAt::Target);
    f.Field("LimitAngle", &LookAt::LimitAngle);
    f.Field("Smoothness", &LookAt::Smoothness);
    f.Field("UpVector", &LookAt::UpVector);
    f.Field("Bones", &LookAt::Bones);
    f.Watch("currentSmoothness", &LookAt::currentSmoothness);
    f.Action("EnableLookAt", &LookAt::EnableLookAt);
    f.Action("NoTarget", &LookAt::NoTarget);
}

void LookAt::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::LookAt);
    if (const Ref<Camera> camera = Camera::Main()) cam = camera->Owner();
}

// Takes last frame's turn back off any bone that nothing has posed since, so that turns never pile up.
void LookAt::UpdateMe() {
    if (currentSmoothness == 0) return;
    for (const BoneRotation& entry : Bones) {
        if (entry.bone->LocalRotation() == entry.aimedRotation)
            entry.bone->SetLocalRotation(entry.initialRotation);
    }
}

void LookAt::LateUpdateMe() {
    UpdateDirection();
    const bool hasTarget = UseCamera || Target;
    const bool looking =
        active && AnimationActive && hasTarget && Angle(Owner().Forward(), direction) < LimitAngle;
    // Easing lets the head drift back instead of snapping: at a Smoothness of 5 and 0.02 s, a
    // tenth of the remaining gap closes each frame.
    currentSmoothness = Lerp(currentSmoothness, looking ? 1 : 0, Time::Delta() * Smoothness);
    if (currentSmoothness > 0.9999f) currentSmoothness = 1;
    // Lerp only nears its goal. An exact 0 is what lets both updates skip the bones.
    if (currentSmoothness < 0.0001f) currentSmoothness = 0;
    if (currentSmoothness == 0) return;

    const Quat facing = LookRotation(direction, UpVector);
    for (BoneRotation& entry : Bones) {
        Object& bone = *entry.bone;
        // Must be read before the turn, as `aimedRotation` must be read after it, or UpdateMe
        // couldn't undo it.
        entry.initialRotation = bone.LocalRotation();
        // The creature's head leaves its body when the neck stretches, and is then not ours to turn.
        if (bone.IsUnder(Owner())) {
            // A weight of 0.5 at a smoothness of 0.5 goes a quarter of the way.
            bone.SetRotation(
                Slerp(bone.Rotation(), facing * Euler(entry.offset), entry.weight * currentSmoothness));
        }
        entry.aimedRotation = bone.LocalRotation();
    }
}

void LookAt::UpdateDirection() {
    if (Target) {
        // The last bone in the list serves as the eye, so the order of Bones matters. With no
        // target or camera, the old direction stays while the turn fades.
        const Object& eye = Bones.empty() ? Owner() : *Bones.back().bone;
        direction = Normalized(Target->Position() - eye.Position());
    } else if (UseCamera && cam) {
        direction = cam->Forward();
    }
}

void LookAt::OnAnimatorBehaviourMessage(const std::string& message, const Value& value) {
    CallOwnAction(*this, message, value);
}

}  // namespace game
