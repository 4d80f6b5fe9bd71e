#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Clears a dead body away when its time is up.
class RagdollDestroyer : public UpdateFromEx {
public:
    static void Describe(Fields<RagdollDestroyer>& f);

    void UpdateMe() override;

    bool IsActive = true;  // the countdown waits while the body is being carried

private:
    float DestroyTime = 5;  // seconds left
};

}  // namespace game
