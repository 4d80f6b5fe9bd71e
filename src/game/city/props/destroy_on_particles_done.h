#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Hands a pooled effect back once its last particle has gone.
class DestroyOnParticlesDone : public Behaviour {
public:
    static void Describe(Fields<DestroyOnParticlesDone>& f);

    void Initialize(std::string pool);

private:
    void Update() override;

    std::string poolName;
    std::vector<Ref<ParticleSystem>> systems;
};

}  // namespace game
