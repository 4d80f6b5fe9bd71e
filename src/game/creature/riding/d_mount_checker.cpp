#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/creature/riding/mountable.h"
#include "game/creature/riding/rider.h"

namespace game {

/// On a trigger of the creature: tells the rider which animal is in reach.
class DMountChecker : public Behaviour {
public:
    static void Describe(Fields<DMountChecker>& f) { f.Required("rider", &DMountChecker::rider); }

private:
    void OnTriggerEnter(Collider& other) override {
        const auto trigger = other.GetComponent<MountTriggers>();
        if (!trigger || rider->mounted) return;
        const auto mount = other.Owner().GetComponentInParent<Mountable>();
        if (!mount) return;
        rider->SetMontura(mount);
        rider->mountTrigger = trigger;
        mount->OnCanBeMounted.Invoke(true);
    }

    // Walking away from one animal must not leave its neighbour out of reach.
    void OnTriggerStay(Collider& other) override {
        if (!rider->mountTrigger) OnTriggerEnter(other);
    }

    void OnTriggerExit(Collider& other) override {
        const auto trigger = other.GetComponent<MountTriggers>();
        if (!trigger || rider->mounted || trigger != rider->mountTrigger) return;
        rider->Montura()->OnCanBeMounted.Invoke(false);
        rider->SetMontura(nullptr);
        rider->mountTrigger = nullptr;
    }

    Ref<Rider> rider;
};

REGISTER_TYPE(DMountChecker);

}  // namespace game
