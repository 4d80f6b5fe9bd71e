/*
 * Reads the move stick on each update and passes it to the Animal as a level vector, either
 * unchanged for steering or turned into the camera's space as a direction. Awake finds the animal
 * and Start the camera, and without an animal nothing is sent.
 */
#include "game/creature/animal/fenmark_input.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {

REGISTER_TYPE(FenmarkInput);

void FenmarkInput::Describe(Fields<FenmarkInput>& f) {
    f.Field("cameraBaseInput", &FenmarkInput::cameraBaseInput);
    f.Field("OnInputEnabled", &FenmarkInput::OnInputEnabled);
    f.Field("OnInputDisabled", &FenmarkInput::OnInputDisabled);
}

void FenmarkInput::Awake() {
    animal = GetComponent<Animal>();
}

void FenmarkInput::OnEnable() {
    UpdateFromEx::OnEnable();
    OnInputEnabled.Invoke();
}

void FenmarkInput::OnDisable() {
    UpdateFromEx::OnDisable();
    // The animal keeps the last axes it was given, so without this zero move it would go on
    // walking.
    if (animal) animal->Move(kZero, true);
    OnInputDisabled.Invoke();
}

void FenmarkInput::Start() {
    const Ref<Camera> found = Camera::Main() ? Camera::Main() : FindObjectOfType<Camera>();
    if (found) camera = found->Owner();
}

void FenmarkInput::UpdateMe() {
    // While time stands still the animal's last input is left as it was.
    if (TimeScaleManager::TimeScale() != 0) SetInput();
}

void FenmarkInput::SetInput() {
    if (!animal) return;
    const Vec2 stick = BrambokManager::MoveInput();
    const Vec3 move{stick.x, 0, stick.y};
    animal->Move(cameraBaseInput && camera ? camera->TransformDirection(move) : move, cameraBaseInput);
}

}  // namespace game
