#pragma once

#include <map>

#include "game/combat/grabbing/grabbable.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class HingeJoint;
class IkSolver;
}  // namespace engine

namespace game {

class Fighter;

/// A trigger round the creature. Standing up takes hold of what is in it, until the creature drops down
/// again.
class DGrabChecker : public UpdateFromExSerialized {
public:
    static void Describe(Fields<DGrabChecker>& f);

    /// Says whether it took hold of something.
    bool GetButtonDown_Human();
    void GetButtonUp_Human() { DontGrab(); }
    /// Either may be empty.
    void Grab(Ref<Grabbable> grabbable, Ref<Rigidbody> body);
    void DontGrab();
    /// Opens the hand without telling what it held.
    void DontGrabOnly();
    void FullBodyEnabled(bool enabled);

    GrabType CurrentGrabType = GrabType::Other;

private:
    struct LentLayer {
        Ref<Object> object;
        int layer = 0;
    };

    void Start() override;
    void UpdateMe() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ShowHandModel(bool shown);
    void ShowButton(bool shown);
    /// Words the hint for what Human does next.
    void NameNextStep();
    /// A body that is pinned to the hand would shove its holder along, were the two to collide.
    void MoveToHeldLayer(Rigidbody& body);

    Ref<HingeJoint> joint;
    Ref<IkSolver> fullBody;
    std::vector<Ref<IkSolver>> fullBodyList;
    Ref<Fighter> humanFighter;
    std::map<GrabType, Ref<Object>> GrabObjects;  // what the hand shows

    Ref<Object> CurrentTarget;
    Ref<Grabbable> CurrentGrab;
    bool isGrabing = false;
    bool isButtonShown = false;
    std::string shownTerm;
    std::vector<LentLayer> lentLayers;
};

}  // namespace game
