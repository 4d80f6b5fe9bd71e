#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The future city's way to the boss deer. A holographic dog sits in its place until level A is reached.
class BossDeerGate : public Behaviour {
public:
    static void Describe(Fields<BossDeerGate>& f);

    void GateActive(bool active);

private:
    void Start() override;

    Ref<Object> gateObject;
    Ref<Object> dogHolo;
};

}  // namespace game
