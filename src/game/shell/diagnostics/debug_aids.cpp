// What developers put in a scene for their own use.

#include <algorithm>

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// The debug switch, which makes the creature overpowered and invulnerable.
class DebugManager : public SceneSingleton<DebugManager> {
public:
    static void Describe(Fields<DebugManager>& f) {
        f.Field("DebugMode", &DebugManager::DebugMode);
        // Required, since DebugActive uses the panel without a null check.
        f.Required("debugPanel", &DebugManager::debugPanel);
        f.Field("debugToggle", &DebugManager::debugToggle);
        f.Action("DebugActive", &DebugManager::DebugActive);
    }

    // Brings the switch, the panel and the creature to one state, so passing false undoes what
    // true did. The creature's flags are set only at the moment of the call: with no
    // BrambokManager instance, the mode and the panel still change and the creature part is
    // skipped.
    void DebugActive(bool active) {
        DebugMode = active;
        debugPanel->SetActive(active);
        // Both flags get the same value, overwriting whatever either held before.
        if (const auto creature = BrambokManager::Instance())
            creature->IsMaxPower = creature->IsNoDamage = active;
    }

private:
    bool DebugMode = false;
    Ref<Object> debugPanel;
    Ref<Object> debugToggle;
};

class DebugObject : public UpdateFromEx {
public:
    static void Describe(Fields<DebugObject>& f) {
        f.Field("Weapons", &DebugObject::Weapons);
        f.Field("cmdSeq", &DebugObject::cmdSeq);
        f.Field("kcnt", &DebugObject::kcnt);
    }

private:
    Ref<Object> Weapons;
    int cmdSeq = 0;
    int kcnt = 0;
};

/// Logs which objects claim to be the main camera.
class Testes : public UpdateFromEx {
    static constexpr std::size_t kMostNamed = 3;

    // Lists at most kMostNamed of the tagged objects, in the order the search returns them: five
    // found give min(5, 3) = 3 lines, and none found gives no line.
    void Start() override {
        const std::vector<Ref<Object>> cameras = FindAllWithTag("MainCamera");
        const std::size_t named = std::min(cameras.size(), kMostNamed);
        for (std::size_t i = 0; i < named; ++i) Log("Name:{}", cameras[i]->Name());
    }
};

/// A note left on an object.
class Memo : public Behaviour {
public:
    static void Describe(Fields<Memo>& f) { f.Field("test", &Memo::test); }

private:
    std::string test;
};

// These two add nothing to Behaviour; each is a distinct type that can be registered below.
class GizmoVisualizer : public Behaviour {};
class SVGDebugMesh : public Behaviour {};

REGISTER_TYPE(DebugManager);
REGISTER_TYPE(DebugObject);
REGISTER_TYPE(Testes);
REGISTER_TYPE(Memo);
REGISTER_TYPE(GizmoVisualizer);
REGISTER_TYPE(SVGDebugMesh);

}  // namespace game
