#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class Animal;

/// Hands the player's move stick to the animal on its object.
class FenmarkInput : public UpdateFromEx {
public:
    static void Describe(Fields<FenmarkInput>& f);

    void UpdateMe() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void SetInput();

    bool cameraBaseInput = false;  // the stick points where to go on screen, rather than steering
    Event<> OnInputEnabled, OnInputDisabled;

    Ref<Animal> animal;
    Ref<Object> camera;
};

}  // namespace game
