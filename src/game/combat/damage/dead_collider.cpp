#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/eras/era_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_hitbox.h"
#include "game/creature/health/d_status.h"

namespace game {

/// A trigger outside the world, which puts a creature that has fallen out of it back above it. In space
/// it kills.
class DeadCollider : public Behaviour {
    void OnTriggerEnter(Collider& other) override {
        if (!other.GetComponent<DHitbox>()) return;
        Log("DeadColliderに触れた。");
        // Standing the creature up would bring it back to life with no health.
        if (BrambokManager::StateEquals(DSTATE::Dead)) return;
        BrambokManager& creature = *BrambokManager::Instance();
        if (EraManager::CurrentEra() == EraType::Space) return creature.DStatusScript->KillDeer();
        creature.SetPosition_Air();
    }
};

REGISTER_TYPE(DeadCollider);

}  // namespace game
