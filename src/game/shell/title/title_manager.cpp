/*
 * Shows the title panel on entering the scene, restores stored toggles and lets one panel at a
 * time stand in for the title. Start applies the publisher's configuration, opens the title and
 * may then put the hint panel in its place. The toggles write their state to the player
 * preferences, which Start and SceneAfterTitle read back. StartScene checks the agreement and
 * loads the scene that FirstScene picks from the save data. Each frame, Check_Panels closes the
 * achievements or settings if they are open.
 */
#include "game/shell/title/title_manager.h"

#include "engine/content/describe.h"
#include "engine/platform/machine.h"
#include "game/city/zone_type.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/framework/tw_core_utils.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/settings/settings_gui_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "game/shell/ui/selectable_panels.h"

namespace game {
namespace {

constexpr const char* kAgreedKey = "qarntoggle";
constexpr const char* kNoHintKey = "dontshowhint";
constexpr const char* kLowLoadKey = "isLowLoadMode";

/// A panel's buttons come into reach, and leave it, with the panel.
void Show(Object& panel, bool shown) {
    // Asking for the state a panel is already in does nothing, so callers need not track which
    // panel is open.
    if (panel.ActiveSelf() != shown) panel.GetComponent<SelectableButtonParent>()->SetActive(shown);
}

}  // namespace

REGISTER_TYPE(TitleManager);

void TitleManager::Describe(Fields<TitleManager>& f) {
    f.Required("panel_Start", &TitleManager::panel_Start);
    f.Required("panel_Title", &TitleManager::panel_Title);
    f.Required("panel_DeleteData", &TitleManager::panel_DeleteData);
    f.Required("panel_Mask", &TitleManager::panel_Mask);
    f.Required("panel_Hint", &TitleManager::panel_Hint);
    f.Required("bossButton", &TitleManager::bossButton);
    f.Required("panel_Cadpa", &TitleManager::panel_Cadpa);
    f.Required("Cadpa", &TitleManager::Cadpa);
    f.Required("externalLinks", &TitleManager::externalLinks);
    f.Required("qarntoggle", &TitleManager::qarntoggle);
    f.Required("hinttoggle", &TitleManager::hinttoggle);
    f.Required("lowModeToggle", &TitleManager::lowModeToggle);
    f.Action("StartScene", &TitleManager::StartScene);
    f.Action("OnClickHint", &TitleManager::OnClickHint);
    f.Action("OnClickCadpa", &TitleManager::OnClickCadpa);
    f.Action("ShowDeleteDataPanel", &TitleManager::ShowDeleteDataPanel);
    f.Action("onToggleChange", &TitleManager::onToggleChange);
    f.Action("onHintToggleChange", &TitleManager::onHintToggleChange);
    f.Action("onLowModeToggleChange", &TitleManager::onLowModeToggleChange);
    f.Action("openURL", &OpenUrl);
}

const char* TitleManager::FirstScene() {
    const SaveDataManager& store = *SaveDataManager::Instance();
    // The unfinished character edit is tested first, so it wins even if the save also says that
    // time was travelled.
    if (!store.Load(SaveKeyUtility::DoneCharaEdit, false)) return SceneName::CharacterEdit;
    return store.Load(SaveKeyUtility::TimeTraveled, false) ? SceneName::CityFuture : SceneName::City;
}

const char* TitleManager::SceneAfterTitle() {
    // Where the configuration hides the agreement, a missing acceptance holds nobody back. Where
    // it shows it, only a stored 1 lets the player past the title.
    const bool mustAgree = TWCoreUtils::GetGameConf().ShowContact && XPlayerPrefs::GetInt(kAgreedKey) != 1;
    return mustAgree ? SceneName::Title : FirstScene();
}

void TitleManager::ShowTitlePanel(bool shown) {
    if (const auto title = Instance()) Show(*title->panel_Title, shown);
}

void TitleManager::Start() {
    FreeCursor();
    BGMManager::PlayBGM_Title();
    bossButton->SetActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
    SoundManager::VolumeChange(ConstantScriptable::Sound_Master, 1);
    ApplyGameConf();  // first, since the panel gathers the buttons that are showing as it opens
    StartTitle();
    // A stored 1 switches the toggle on; any other value leaves it as the scene set it, since
    // nothing here switches it off.
    if (XPlayerPrefs::GetInt(kAgreedKey) == 1) qarntoggle->SetOn(true);
    if (XPlayerPrefs::GetInt(kLowLoadKey) == 1) lowModeToggle->SetOn(true);
    // The order of the two tests matters: the exchange clears canShowHint as it reads it, and is
    // reached only if the player has not turned the hint off. With the key at 0 and the flag true,
    // the hint opens and the flag becomes false, so coming back to the title does not open it
    // again until something sets the flag.
    if (XPlayerPrefs::GetInt(kNoHintKey) == 0 && std::exchange(GameAdManager::Instance()->canShowHint, false))
        OnClickHint(true);
}

void TitleManager::StartTitle() {
    Log("StartTitle");
    panel_Start->SetActive(false);
    Show(*panel_Title, true);
}

void TitleManager::ApplyGameConf() {
    // ShowContact rules the rating badge, the agreement and the low mode toggle together; external
    // links have a switch of their own.
    const TWCoreUtils::GameConf conf = TWCoreUtils::GetGameConf();
    externalLinks->SetActive(conf.ShowExternalLinks);
    Cadpa->SetActive(conf.ShowContact);
    qarntoggle->Owner().SetActive(conf.ShowContact);
    lowModeToggle->Owner().SetActive(conf.ShowContact);
}

// The menu key closes a panel here as it does in play.
void TitleManager::Check_Panels() {
    // Returning here spends the key press on the achievements, so the same press does not also
    // close the settings beneath.
    if (SteamAchievements::IsOpen() && InputUtility::GetButtonDown("Menu")) {
        return SteamAchievements::Instance()->DoAchievements(false);
    }
    if (!SettingsGUIManager::IsOpen()) return;
    if (InputUtility::GetButtonDown("Menu")) SettingsGUIManager::Instance()->DoSettings(false);
    if (InputUtility::GetButtonDown_Cancel()) SettingsGUIManager::Instance()->ChangeSettings(false);
}

void TitleManager::StartScene() {
    // This reads the toggle on screen, whereas SceneAfterTitle reads the stored answer. The
    // configuration must be asked too, because ApplyGameConf hides the toggle where no agreement
    // is wanted, and a hidden toggle could never be switched on.
    if (!qarntoggle->IsOn() && TWCoreUtils::GetGameConf().ShowContact) {
        return TWCoreUtils::ShowAlertDialog("提示", "进入游戏前需仔细阅读并同意游戏用户协议和隐私保护协议");
    }
    // The zone is saved before the load is requested, so that the scene that opens can already
    // read it.
    SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    SceneChanger::Load(FirstScene());
}

void TitleManager::ShowInsteadOfTitle(Object& panel, bool shown) {
    // Closing a panel drops the selection, so it comes before the opening.
    Show(shown ? *panel_Title : panel, false);
    // For shown = true the title has just closed and the panel opens; for false the panel has
    // closed and the title returns.
    Show(shown ? panel : *panel_Title, true);
}

void TitleManager::OnClickHint(bool isshow) {
    panel_Mask->SetActive(isshow);
    ShowInsteadOfTitle(*panel_Hint, isshow);
}

void TitleManager::OnClickCadpa(bool isshow) {
    ShowInsteadOfTitle(*panel_Cadpa, isshow);
}

void TitleManager::ShowDeleteDataPanel(bool active) {
    ShowInsteadOfTitle(*panel_DeleteData, active);
}

void TitleManager::onToggleChange() {
    // The bool is stored as 1 or 0, and the readers of this key compare it with exactly 1.
    XPlayerPrefs::SetInt(kAgreedKey, qarntoggle->IsOn());
}

void TitleManager::onHintToggleChange() {
    // The sense is reversed here: a toggle that is on stores 1, and that keeps the hint from
    // opening in Start.
    XPlayerPrefs::SetInt(kNoHintKey, hinttoggle->IsOn());
}

void TitleManager::onLowModeToggleChange() {
    XPlayerPrefs::SetInt(kLowLoadKey, lowModeToggle->IsOn());
    // The preference is written in any case; the running settings take the new mode at once only
    // if they exist.
    if (Settings* settings = SettingsManager::DSettings()) settings->LowLoadMode = lowModeToggle->IsOn();
}

}  // namespace game
