#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class UIBar;
class UIRepeatedImage;
}  // namespace engine

namespace game {

class BossDeer;
class EnemyController;

/// Runs the fight with the two deer of the future: the first alone until half of its health is gone, and
/// then both. Lost attempts earn the creature hearts. Without a manager, the static calls do nothing.
class BossDeerManager : public SerializedSceneSingleton<BossDeerManager> {
public:
    static void Describe(Fields<BossDeerManager>& f);

    /// After a hit on either deer: redraws its bar and asks for the cut-scene that is due.
    static void Check(const EnemyController& deer);
    static void ChangedHP(int hp, bool isDeer2);
    static void PlayTimeline_Stand();
    static void PlayTimeline_End();
    /// The creature has died.
    void Dead();
    void PlayBGM();
    void PlayBGM_2();

    bool IsPlayed_Stand = false;
    bool IsPlayed_End = false;

private:
    void Start() override;

    Ref<EnemyController> deer1;
    Ref<EnemyController> deer2;
    Ref<BossDeer> bossDeer1;
    Ref<UIBar> deer1HP;
    Ref<UIBar> deer2HP;
    Ref<Object> deer2HPObject;
    Ref<UIRepeatedImage> repeated;
    int hCount = 1;  // the number of this attempt, and so of its hearts
    bool isDead = false;
};

}  // namespace game
