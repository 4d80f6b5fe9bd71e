#pragma once

#include "game/combat/damage/hit_collider.h"

namespace game {

/// Beside an animator: opens and closes the window in which the hit colliders below it strike.
class Fighter : public UpdateFromEx {
public:
    static void Describe(Fields<Fighter>& f);

    /// `hitEvtValue` is a sum of `HitType`s. Ignored while the window is open.
    void OnHitEventStart(int hitEvtValue);
    void OnHitEventEnd();

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Fighter); }
    void Start() override;
    const std::vector<Ref<HitCollider>>& HitColliders();

    bool isHitColliderON = true;
    std::vector<Ref<HitCollider>> hitColliders;
};

}  // namespace game
