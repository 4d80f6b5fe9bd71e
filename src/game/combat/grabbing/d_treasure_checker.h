#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A trigger on the creature that lets it open the chest beside it.
class DTreasureChecker : public UpdateFromEx {
public:
    static void Describe(Fields<DTreasureChecker>& f);

    bool GetButtonDown_Mount() { return TreasureCheck(); }
    /// Offers to open the chest in reach, if there is one.
    bool TreasureCheck();
    bool CanGetTreasure() const;
    /// Opens the chest last touched, however far away it is by now.
    void TreasureOpen();

private:
    void UpdateMe() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Object> currentTreasureTriggerObj, lastTreasureTriggerObj;
    bool isButtonShown = false;
};

}  // namespace game
