#pragma once

#include <map>

#include "game/combat/enemy_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class UIBar;
}

namespace game {

/// The one health bar that every boss uses. Without it in the scene, the calls do nothing.
class BossHPManager : public SerializedSceneSingleton<BossHPManager> {
public:
    static void Describe(Fields<BossHPManager>& f);

    /// `leftHP` is out of 100. With none left the bar is hidden.
    static void DisplayHealthBar(int leftHP, EnemyType bossType);
    static void HideHealthBar();

private:
    void Start() override;
    void ShowName(EnemyType bossType);

    Ref<Object> BossHPObject;
    Ref<UIBar> energyBar;
    std::map<EnemyType, Ref<Object>> BossNameList;
    EnemyType currentBoss = EnemyType::Other;
};

}  // namespace game
