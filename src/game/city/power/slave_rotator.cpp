#include "engine/content/describe.h"
#include "game/city/power/power_plant.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {

/// A generator's wheel, which turns as fast as it has pushers, and stops for good once they are all gone.
class SlaveRotator : public UpdateFromEx {
public:
    static void Describe(Fields<SlaveRotator>& f) {
        f.Field("RotationSpeed", &SlaveRotator::RotationSpeed);
        f.Watch("CurrentSpeed", &SlaveRotator::CurrentSpeed);
        f.Required("SlaveParent", &SlaveRotator::SlaveParent);
        f.Field("isStoped", &SlaveRotator::isStoped);
        f.Field("Cables", &SlaveRotator::Cables);
    }

private:
    void Start() override {
        for (Object* child : SlaveParent->Children()) {
            if (const auto pusher = child->GetComponent<EnemyController>()) pusher->SetIsPushing(true);
        }
    }

    void UpdateMe() override {
        if (isStoped) return;
        if (SlaveParent->Children().empty()) return Stop();
        CurrentSpeed = RotationSpeed * static_cast<float>(SlaveParent->Children().size());
        Owner().Rotate(CurrentSpeed * Time::Delta(), Space::World);
    }

    void Stop() {
        isStoped = true;
        if (const auto plant = PowerPlant::Instance()) plant->OFF(Cables);
    }

    Vec3 RotationSpeed;  // degrees a second, for each pusher
    Vec3 CurrentSpeed;
    Ref<Object> SlaveParent;
    bool isStoped = false;
    std::vector<Ref<MeshRenderer>> Cables;
};

REGISTER_TYPE(SlaveRotator);

}  // namespace game
