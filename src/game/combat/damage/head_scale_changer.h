#pragma once

#include "game/game.h"
#include "kits/tween/ease.h"

namespace engine {
class Animator;
}

namespace game {

/// Beside a civilian's controller: a head and a neck that grow with each hit, and never shrink.
class HeadScaleChanger : public Behaviour {
public:
    static void Describe(Fields<HeadScaleChanger>& f);

    void ScalePlus();
    void LongPlus_Head() { Lengthen(currentLong_head, 1); }
    void LongPlus_Chest() { Lengthen(currentLong_chest, 2); }

private:
    void Awake() override { currentScale = head->LocalScale().x; }
    void Lengthen(float& weight, int layer);

    Ref<Object> head;
    Ref<Animator> animator;  // its layer 1 is the long neck, and 2 the long chest
    float currentScale = 1;
    float currentLong_head = 0;
    float currentLong_chest = 0;
    float maxScale = 20;
    float maxLong = 100;
    Ease ease = Ease::InCubic;
    float duration = 0.2f;  // seconds
    float scaleDelta = 2;
    float longDelta = 0.05f;
};

}  // namespace game
