#pragma once

#include "game/game.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace game {

/// Hides a character while it is far from the camera or behind it.
class CharacterDistanceChecker : public Behaviour {
public:
    static void Describe(Fields<CharacterDistanceChecker>& f);

    void SetupDistanceSq();

private:
    enum class State { Setup, Update };

    void Awake() override;
    void Update() override;
    void CollectRenderers();
    void Check();

    Ref<Object> obj;
    float checkDistance = 35;  // metres; it shows within twice what content says
    float checkDistanceSq = 0;
    float checkDistanceFarSq = 0;
    float checkDistanceFarOffset = 5;  // how much farther it must go to be hidden again
    std::vector<Ref<Renderer>> switchingList;
    bool isEnabled = true;
    Ref<Camera> refCamera;
    State curState = State::Setup;
};

}  // namespace game
