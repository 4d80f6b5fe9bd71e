#pragma once

#include "engine/audio/audio_clip.h"
#include "game/creature/animal/animator_behaviour_listener.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class Mountable;
class MountTriggers;

/// A body that gets on and off animals: free, then mounting, then riding.
class Rider : public UpdateFromEx, public AnimatorBehaviourListener {
public:
    static void Describe(Fields<Rider>& f);

    bool CanMount() const;
    bool CanDismount() const { return IsRiding() && montura; }
    bool IsRiding() const { return isOnHorse && mounted; }
    bool CanCallAnimal() const { return !mountTrigger && !mounted && !isOnHorse; }
    /// The animal in reach, or the one that is ridden.
    Ref<Mountable> Montura() const { return montura; }
    virtual void SetMontura(Ref<Mountable> value);

    virtual void Start_Mounting();
    virtual void End_Mounting();
    virtual void Start_Dismounting();
    virtual void End_Dismounting();
    /// Whistles for the animal that was ridden last, or tells it to stay.
    void CallAnimal(bool playWistle);
    void KillMountura() const;
    void OnAnimatorBehaviourMessage(const std::string& message, const Value& value) override;

    bool mounted = false;    // from the start of mounting
    bool isOnHorse = false;  // from its end
    bool IsMouting = false;
    Ref<MountTriggers> mountTrigger;
    Ref<Animator> Anim;

protected:
    void Awake() override;

    Ref<Mountable> montura;
    Ref<Mountable> AnimalStored;

private:
    void ToogleColliders(bool enabled) const;
    void CreateMountedCollider();

    bool toogleCall = false;
    Ref<Object> home;  // its parent while it is not riding
    std::vector<Ref<Collider>> _collider;
    Ref<Collider> mountedCollider;
    bool CreateColliderMounted = false, Col_Trigger = true;
    float Col_radius = 0.25f, Col_height = 0.8f, Col_Center = 1.2f;
    Asset<AudioClip> CallAnimalA, StopAnimalA;
    Ref<AudioSource> RiderAudio;
    Event<bool> OnCallMount;
};

}  // namespace game
