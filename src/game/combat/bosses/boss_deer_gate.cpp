/*
 * Shows either the gate or the holographic dog, never both, by a flag that Start takes from the
 * save and that GateActive lets others change later.
 */
#include "game/combat/bosses/boss_deer_gate.h"

#include "engine/content/describe.h"
#include "game/shell/save/save_data_manager.h"

namespace game {

REGISTER_TYPE(BossDeerGate);

void BossDeerGate::Describe(Fields<BossDeerGate>& f) {
    f.Required("gateObject", &BossDeerGate::gateObject);
    f.Required("dogHolo", &BossDeerGate::dogHolo);
}

void BossDeerGate::Start() {
    // With nothing saved yet, the default of false shows the dog.
    GateActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedLV_A_Future, false));
}

void BossDeerGate::GateActive(bool active) {
    Log("GateActive");
    gateObject->SetActive(active);
    dogHolo->SetActive(!active);
}

}  // namespace game
