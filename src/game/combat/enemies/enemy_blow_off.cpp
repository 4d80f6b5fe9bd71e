/*
 * Turns a car's touch into a tumble away from the point of contact. The trigger finds that point,
 * and RunOver limits how often it counts before calling the enemy's controller.
 */
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/traffic/car_path.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {

/// Beside a hit box: lets the traffic knock its enemy over.
class EnemyBlowOff : public UpdateFromEx {
public:
    static void Describe(Fields<EnemyBlowOff>& f) {
        f.Field("invincibleTime", &EnemyBlowOff::invincibleTime);
        f.Field("enableBlowOff", &EnemyBlowOff::enableBlowOff);
        f.Action("RunOver", &EnemyBlowOff::RunOver);
    }

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::EnemyBlowOff); }
    void Start() override { enemyController = GetComponent<EnemyHitBox>()->EnemyControllerScript(); }

    void OnTriggerEnter(Collider& other) override {
        if (other.GetComponent<CarPath>()) RunOver(other.ClosestPoint(Owner().Position()));
    }

    // With the default of 1 second, a hit at 10.0 blocks one at 10.6 but not one at 11.0. The wait
    // restarts even if Tumble then refuses.
    void RunOver(Vec3 hitPoint) {
        if (Time::Now() - lastBlowOffTime < invincibleTime) return;
        lastBlowOffTime = Time::Now();
        enemyController->Tumble(Owner().Position() - hitPoint);
    }

    float invincibleTime = 1;  // seconds
    float lastBlowOffTime = 0;
    bool enableBlowOff = true;
    Ref<EnemyController> enemyController;
};

REGISTER_TYPE(EnemyBlowOff);

}  // namespace game
