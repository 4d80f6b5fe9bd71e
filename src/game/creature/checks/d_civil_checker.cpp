/*
 * Finds a living civilian by ray each frame, shows the buttons for it, and turns the Left, Up and
 * Right keys into modes for it. The creature's own greeting and dance are read first, need no
 * civilian, and are passed on to the followers gathered in Friends. The remembered controller is
 * what the key handling acts on, so it is checked before that runs.
 */
#include <algorithm>

#include "engine/content/describe.h"
#include "game/combat/enemies/enemy_civil.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/special_enemies/tv_man.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/d_human.h"
#include "game/creature/neck/raycast_draw.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

/// Looks ahead for a civilian, whom the player can greet, befriend or get to dance.
class DCivilChecker : public RaycastDraw {
public:
    static void Describe(Fields<DCivilChecker>& f);

    void FriendsModeChange(AgentMode agentMode) const;
    /// Forgets the civilian.
    void Reset();

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::DCivilChecker); }
    // The ray reads the inherited mask, so the one set through Describe has to be copied over
    // before the first update.
    void Start() override { IgnoreLayer = ignoreLayer; }
    void UpdateMe() override;

    void InputCheck_Deer() const;
    void InputCheck_Enemy();
    void ToggleFriend();

    LayerMask ignoreLayer;
    Ref<EnemyCivil> currentEnemyCivil;
    Ref<EnemyController> enemyController;
    std::vector<Ref<EnemyController>> Friends;
};

namespace {

using InputUtility::GetKeyDown;

constexpr float kGreetingPitchPercent = 50;

// Either manager may be absent, and the other is still told.
void ShowButtons(bool shown) {
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonCivilActive(shown);
    if (const auto ui = UIManager::Instance()) ui->CivilButtonsPanel->SetActive(shown);
}

}  // namespace

REGISTER_TYPE(DCivilChecker);

void DCivilChecker::Describe(Fields<DCivilChecker>& f) {
    f.Field("ignoreLayer", &DCivilChecker::ignoreLayer);
    f.Watch("enemyController", &DCivilChecker::enemyController);
    f.Watch("Friends", &DCivilChecker::Friends);
}

// The creature's keys come before the ray, so a miss can't swallow them. Health is tested twice:
// first for the civilian kept from an earlier frame, then for the one just found, since either may
// be at zero.
void DCivilChecker::UpdateMe() {
    if (Time::Scale() == 0) return;
    InputCheck_Deer();
    if (!RayCheck() || (enemyController && enemyController->HP <= 0)) return Reset();
    if (!Hit.object->HasTag(ConstantScriptable::Tag_Civil)) return;

    currentEnemyCivil = Hit.object->GetComponent<EnemyCivil>();
    if (!currentEnemyCivil) return;
    enemyController = currentEnemyCivil->EnemyControllerScript();
    if (!enemyController || enemyController->HP <= 0) return Reset();
    ShowButtons(true);
    InputCheck_Enemy();
}

void DCivilChecker::Reset() {
    currentEnemyCivil = nullptr;
    enemyController = nullptr;
    ShowButtons(false);
}

void DCivilChecker::InputCheck_Deer() const {
    DHuman& human = *BrambokManager::Instance()->DHumanScript;
    if (GetKeyDown("Left")) {
        human.Greet();
        FriendsModeChange(AgentMode::Greet);
    }
    if (GetKeyDown("Right")) {
        human.Dance();
        FriendsModeChange(AgentMode::Dance);
    }
}

// An entry whose follower no longer exists stays in the list and is passed over here.
void DCivilChecker::FriendsModeChange(AgentMode agentMode) const {
    for (const Ref<EnemyController>& follower : Friends) {
        if (follower) follower->ModeChange(agentMode);
    }
}

// Needs a live enemyController, which UpdateMe makes sure of just before the call.
void DCivilChecker::InputCheck_Enemy() {
    if (GetKeyDown("Left")) {
        // The cast is empty for any other kind of civilian, which gets the common greeting sound
        // at a varied pitch instead of its own voice.
        if (const auto television = enemyController.As<TVMan>()) {
            television->PlayVoice();
        } else {
            SoundManager::PlaySound_PitchRandom(Sfx::Greet, kGreetingPitchPercent);
        }
        enemyController->ModeChange(AgentMode::Greet);
    }
    if (GetKeyDown("Up")) ToggleFriend();
    if (GetKeyDown("Right")) enemyController->ModeChange(AgentMode::Dance);
}

// The erase doubles as the membership test. If it removes something, the civilian was a friend and
// is sent off; if it removes nothing, the civilian joins the list and the achievement count is
// called. Pressing Up twice on one civilian thus adds it and then drops it, counting once.
void DCivilChecker::ToggleFriend() {
    if (std::erase(Friends, enemyController) > 0) {
        SoundManager::PlaySound(Sfx::Drop);
        return enemyController->ModeChange(AgentMode::Escape);
    }
    SoundManager::PlaySound(Sfx::Hop);
    Friends.push_back(enemyController);
    enemyController->ModeChange(AgentMode::Follow);
    SteamAchievements::CountDeerfy();
}

}  // namespace game
