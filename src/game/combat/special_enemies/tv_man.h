#pragma once

#include "engine/graphics/material.h"
#include "game/combat/enemies/enemy_controller.h"

namespace engine {
class Renderer;
}

namespace game {

struct TVManData;

/// The enemy with a television for a head. It zaps through its channels, and speaks in the one that is on.
class TVMan : public EnemyController {
public:
    static void Describe(Fields<TVMan>& f);

    using EnemyController::GetDamage;
    void GetDamage(float damage) override;
    void PlayVoice() const;
    void UpdateMe() override;

private:
    void Awake() override;
    void Initialize();
    /// Shows noise for a moment, and then the next channel or any one.
    Routine ChangeTV(bool isRandom);
    void Show(const SharedMaterial& picture);

    Ref<Renderer> tvMeshRenderer;  // its second material is the screen
    int currentTVIndex = 0;
    float lastChangedTime = 0;
    const TVManData* tVManData = nullptr;  // a table, which lasts as long as the run
    bool isInitialized = false;
};

}  // namespace game
