/*
 * Runs the choice between opening a chest plainly and watching a video for a better result, and
 * the retry that keeps the equipment. ShowPopupCheck stops time and asks; Get_Treasure and
 * CancelPopupCheck start it again and close the question. ShowReward notes which reward is at
 * stake, pauses the music and hands two callbacks to the ad manager, one of which later leads to
 * SucceededReward or FailedReward. Both of those ask for the next video once they are done.
 */
#include "game/publisher/rewards/ad_manager.h"

#include "engine/content/describe.h"
#include "game/combat/effects/item_drop_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/grabbing/d_treasure_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/ads/tidewell_ad_mgr.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/ui/selectable_panels.h"

namespace game {
namespace {

SelectableButtonParent& ButtonsOf(const UIAnimation& popup) {
    return *popup.GetComponent<SelectableButtonParent>();
}

// The pop-up has to be active before its buttons take the focus. Back also calls this on a pop-up
// that is already showing, just to give the focus back.
void Show(UIAnimation& popup) {
    popup.SetActive(true);
    FocusButtonsOf(popup.Owner());
}

void OpenTreasure(bool isAdvanced) {
    const auto creature = BrambokManager::Instance();
    if (!creature) return;
    // The flag goes up before TreasureOpen, so that the chest is opened with it already set. A
    // plain opening leaves the flag as it was.
    if (const auto drops = ItemDropManager::Instance(); drops && isAdvanced) drops->isEquipPro = true;
    creature->DTreasureChecker->TreasureOpen();
}

void RequestNextVideo() {
    TidewellAdMgr::Instance()->GetRewardPlugin().RequestReward();
}

}  // namespace

REGISTER_TYPE(AdManager);

void AdManager::Describe(Fields<AdManager>& f) {
    f.Required("popup_Check", &AdManager::popup_Check);
    f.Required("popup_Failed", &AdManager::popup_Failed);
    f.Action("ShowPopupCheck", &AdManager::ShowPopupCheck);
    f.Action("ShowReward_Treasure", &AdManager::ShowReward_Treasure);
    f.Action("Get_Treasure", &AdManager::Get_Treasure);
    f.Action("CancelledReward", &AdManager::CancelledReward);
    f.Action("CancelPopupCheck", &AdManager::CancelPopupCheck);
    f.Action("Back", &AdManager::Back);
    f.Action("ShowInterstitial", &AdManager::ShowInterstitial);
}

bool AdManager::IsOpen() {
    const Ref<AdManager> self = Instance();
    return self && (self->popup_Check->IsActive() || self->popup_Failed->IsActive());
}

void AdManager::ShowPopupCheck() {
    TimeScaleManager::ToZero();
    Show(*popup_Check);
}

void AdManager::ShowReward(RewardType type) {
    // The outcome callbacks carry no arguments, so SucceededReward reads the type from here.
    currentRewardType = type;
    BGMManager::StopBGM();
    // The scene may be gone by the time a video ends.
    const auto then = [self = Ref<AdManager>(this)](void (AdManager::*outcome)()) {
        // The music resumes on either outcome, even when the manager has gone, because ResumeBGM
        // is static and does not need it.
        return [self, outcome] {
            if (self) (self.Get()->*outcome)();
            BGMManager::ResumeBGM();
        };
    };
    GameAdManager::Instance()->ShowVideo(then(&AdManager::SucceededReward), then(&AdManager::FailedReward));
}

void AdManager::Get_Treasure() {
    TimeScaleManager::ToOne();
    OpenTreasure(false);
    popup_Check->SetActive(false);
}

void AdManager::CancelPopupCheck() {
    TimeScaleManager::ToOne();
    popup_Check->SetActive(false);
}

void AdManager::Back() {
    // With both pop-ups up, the first Back closes the failure notice and refocuses the question,
    // whose buttons FailedReward had cleared. A second Back then cancels the question and restarts
    // time.
    if (!popup_Failed->IsActive()) return CancelPopupCheck();
    popup_Failed->SetActive(false);
    if (popup_Check->IsActive()) Show(*popup_Check);
}

void AdManager::ShowInterstitial() {
    GameAdManager::Instance()->ShowInterstitial();
}

void AdManager::SucceededReward() {
    TimeScaleManager::ToOne();
    if (currentRewardType == RewardType::Equip) {
        // The equipment must be saved before the reload, which starts the scene afresh.
        if (const auto creature = BrambokManager::Instance()) creature->DEquipCheckerScript->SaveEquip();
        SceneChanger::Reload();
    } else {
        OpenTreasure(true);
        popup_Check->SetActive(false);
    }
    Log("twad: show reward ad succeeded, request ads...");
    RequestNextVideo();
}

void AdManager::FailedReward() {
    // The question stays open behind, but out of the keys' reach.
    if (popup_Check->IsActive()) ButtonsOf(*popup_Check).ClearButtons();
    Show(*popup_Failed);
    Log("twad: show reward ad failed, request ads...");
    RequestNextVideo();
}

}  // namespace game
