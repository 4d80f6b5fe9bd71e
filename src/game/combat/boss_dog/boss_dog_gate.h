#pragma once

#include "game/game.h"

namespace game {

/// The trigger that starts the boss dog's fight, once the town has ever been raised to level A.
class BossDogGate : public Behaviour {
public:
    static void Describe(Fields<BossDogGate>& f);

    /// The seated dog does not come back once it has got up to fight.
    void DogSetActive(bool shown) const { Dog_Sit->SetActive(shown && active); }

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowCaution();

    bool active = true;
    Ref<Object> Dog_Sit;
};

}  // namespace game
