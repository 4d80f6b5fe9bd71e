#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A wide trigger round the creature, which lets the chase music die down while no police are met.
class DEnemyChecker : public UpdateFromEx {
public:
    static void Describe(Fields<DEnemyChecker>& f);

    /// Police have come near, or been hit.
    void EnemyIn();
    /// Seconds until the music fades.
    float RemainTime() const { return waitTime - (Time::Now() - lastEnemyInTime); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void UpdateMe() override;
    void RestartCountdown();

    float waitTime = 20;  // seconds
    float lastEnemyInTime = 0;
    bool canFadeBGM = true;
};

}  // namespace game
