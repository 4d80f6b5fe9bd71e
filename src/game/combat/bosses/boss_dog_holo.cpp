#include "engine/content/describe.h"
#include "game/combat/destructibles/auto_rotate.h"
#include "game/combat/destructibles/object_has_health_bar.h"

namespace game {

/// The dog's hologram in the future city. Blows only make it spin faster.
class BossDogHolo : public ObjectHasHealthBar {
public:
    static void Describe(Fields<BossDogHolo>& f) {
        f.Required("autoRotate", &BossDogHolo::autoRotate);
        f.Field("addRotateSpeed", &BossDogHolo::addRotateSpeed);
    }
    void GetDamage(float) override { autoRotate->RotationSpeed += addRotateSpeed; }

private:
    Ref<AutoRotate> autoRotate;
    Vec3 addRotateSpeed = kZero;  // degrees a second
};
REGISTER_TYPE(BossDogHolo);

}  // namespace game
