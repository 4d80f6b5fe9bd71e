/*
 * Switches the renderers of `obj` on and off by where it lies from the camera. Awake works out two
 * squared distances, the first update that finds an `obj` collects its renderers, and later ones
 * run Check, which touches the renderers only when the answer changes.
 */
#include "game/city/props/character_distance_checker.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace game {

REGISTER_TYPE(CharacterDistanceChecker);

void CharacterDistanceChecker::Describe(Fields<CharacterDistanceChecker>& f) {
    f.Field("obj", &CharacterDistanceChecker::obj);
    f.Field("checkDistance", &CharacterDistanceChecker::checkDistance);
    f.Field("checkDistanceFarOffset", &CharacterDistanceChecker::checkDistanceFarOffset);
    f.Watch("isEnabled", &CharacterDistanceChecker::isEnabled);
}

void CharacterDistanceChecker::Awake() {
    checkDistance *= 2;
    SetupDistanceSq();
    refCamera = Camera::Main();
}

void CharacterDistanceChecker::SetupDistanceSq() {
    // The default 35 is 70 after Awake, so the squares are 4900 and, with the offset of 5, 5625.
    // Check compares squares and needs no root.
    const float far = checkDistance + checkDistanceFarOffset;
    checkDistanceSq = checkDistance * checkDistance;
    checkDistanceFarSq = far * far;
}

void CharacterDistanceChecker::Update() {
    if (!obj) return;
    if (curState == State::Setup) return CollectRenderers();
    if (refCamera) Check();
}

void CharacterDistanceChecker::CollectRenderers() {
    switchingList = obj->GetComponentsInChildren<Renderer>();
    // Renderers that are already off are dropped, so showing the character again does not turn on
    // a part that was meant to be hidden.
    std::erase_if(switchingList, [](const Ref<Renderer>& renderer) { return !renderer->Enabled(); });
    curState = State::Update;
}

void CharacterDistanceChecker::Check() {
    const Object& eye = refCamera->Owner();
    const Vec3 offset = obj->Position() - eye.Position();
    const float distanceSq = glm::dot(offset, offset);
    // Two limits stop flicker at the edge: by default a shown character stays until it is beyond
    // 75 metres, and a hidden one must come within 70.
    const bool isNear = isEnabled ? distanceSq <= checkDistanceFarSq : distanceSq < checkDistanceSq;
    // The dot product is positive ahead of the camera, and 0 directly to its side, which counts as
    // behind.
    const bool show = isNear && glm::dot(eye.Forward(), offset) > 0;
    if (show == isEnabled) return;
    isEnabled = show;
    for (const Ref<Renderer>& renderer : switchingList) {
        if (renderer) renderer->SetEnabled(show);
    }
}

}  // namespace game
