#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class UIBar;
}

namespace game {

/// On a canvas: the few floating health bars that enemies and destructible objects share.
class HealthBarManager : public SceneSingleton<HealthBarManager> {
public:
    static void Describe(Fields<HealthBarManager>& f);

    /// Shows or refreshes the bar over `target`. A `damage` of 0 or more floats up from it as a number.
    static void DisplayHealthBar(Object& target, int hp, float damage, bool isEnemy);

private:
    void Awake() override;
    void Update() override;
    size_t SlotFor(Object& target) const;
    void Show(size_t slot, Object& target, int hp);

    Prefab healthBarPrefab;    // a `UIBar` with a `UIFollowObject`
    float displayTime = 0.2f;  // seconds
    int objectPoolLength = 5;
    // By slot.
    std::vector<Ref<UIBar>> pool;
    std::vector<Ref<Object>> currentDisplayTarget;
    std::vector<float> displayTimeCounter;
};

}  // namespace game
