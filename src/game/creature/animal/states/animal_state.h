#pragma once

#include "engine/animation/animator.h"
#include "game/creature/animal/animal.h"

namespace game {

/// A behaviour of an animator state that works on the `Animal` beside the animator.
class AnimalState : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) final {
        animal = animator.GetComponent<Animal>();
        ownName = state.name;
        ownLayer = layer;
        Enter(*animal, state);
    }
    void OnStateUpdate(Animator&, const StateInfo& state, int) final { Update(*animal, state); }
    void OnStateExit(Animator&, const StateInfo& state, int) final { Exit(*animal, state); }

protected:
    virtual void Enter(Animal&, const StateInfo&) {}
    virtual void Update(Animal&, const StateInfo&) {}
    virtual void Exit(Animal&, const StateInfo&) {}

    /// Another state is fading in, and has the animal now.
    bool IsLeaving() const {
        const Animator& animator = animal->Anim();
        return animator.IsInTransition(ownLayer) && animator.NextState(ownLayer).name != ownName;
    }

private:
    Ref<Animal> animal;
    std::string_view ownName;
    int ownLayer = 0;
};

/// Eases a level velocity toward where the stick points, as far as the animal's air control allows.
/// Speed gained otherwise is kept while the stick is at rest.
Vec3 SteerInAir(const Animal& animal, Vec3 velocity);

}  // namespace game
