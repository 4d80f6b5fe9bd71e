#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class UIBar;
}

namespace game {

/// The creature's health, and its death.
class DStatus : public UpdateFromEx {
public:
    static void Describe(Fields<DStatus>& f);

    /// Ignored once it is dead.
    void ChangeHP(float changeValue);
    /// Takes 100 points, whatever the durability.
    void KillDeer() { ChangeHP(-100 * Durability); }
    void ChangeHeartSize(int heartCount);
    void DeerDie();

    float DeerHP = 100;
    int MaxHP = 100;
    /// Divides every change.
    float Durability = 1;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }
    void Start() override;
    void ShowHealth();
    Routine ThrowBody();

    Ref<UIBar> HPBar;
    Vec3 barScale = kOne;
};

}  // namespace game
