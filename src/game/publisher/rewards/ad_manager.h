#pragma once

#include "game/shell/singletons/scene_singleton.h"
#include "game/shell/ui/ui_animation.h"

namespace game {

NAMED_ENUM(RewardType, Treasure, Equip);

/// Offers the two rewards for a video: a better weapon from a chest, and a retry with the equipment kept.
/// Each pop-up has a `SelectableButtonParent` on its object.
class AdManager : public SerializedSceneSingleton<AdManager> {
public:
    static void Describe(Fields<AdManager>& f);
    /// One of the pop-ups is showing.
    static bool IsOpen();

    /// Stops the game and asks how to open the chest.
    void ShowPopupCheck();
    void ShowReward(RewardType type);
    void ShowReward_Treasure() { ShowReward(RewardType::Treasure); }
    /// Opens the chest without a video.
    void Get_Treasure();
    void CancelledReward() { CancelPopupCheck(); }
    void CancelPopupCheck();
    /// Closes the pop-up on top.
    void Back();
    void ShowInterstitial();

private:
    void SucceededReward();
    void FailedReward();

    Ref<UIAnimation> popup_Check;
    Ref<UIAnimation> popup_Failed;
    RewardType currentRewardType = RewardType::Treasure;
};

}  // namespace game
