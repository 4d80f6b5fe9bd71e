#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Dead is limp, whatever the mode. Frozen holds the bodies, and so the bones, where they are.
NAMED_ENUM(PuppetState, Alive = 0, Dead = 1, Frozen = 2);
/// What a puppet that is alive does with its bodies: Active and Kinematic keep them on the animated bones,
/// and Disabled switches them off.
NAMED_ENUM(PuppetMode, Active = 0, Kinematic = 1, Disabled = 2);

/// Joins a ragdoll to an animated skeleton; "lib/ragdoll" builds both it and the ragdoll. Its first child is
/// the pelvis body, and the other bodies are below that, so moving or turning the pelvis moves them all.
/// A change of state takes effect at once. While this is disabled its bodies are off and cost nothing.
class Puppet : public Behaviour {
public:
    static void Describe(Fields<Puppet>& f);

    PuppetState State() const { return state; }
    void SetState(PuppetState value);
    PuppetMode Mode() const { return mode; }
    void SetMode(PuppetMode value);
    /// How far the bones follow the bodies rather than the animation, from 0 to 1.
    float MappingWeight() const { return mappingWeight; }
    void SetMappingWeight(float value) { mappingWeight = Clamp01(value); }

    Ref<Rigidbody> Pelvis() const { return muscles.empty() ? nullptr : muscles[0].body; }

private:
    friend class PuppetStage;

    /// A local value of a bone that both the animation and the puppet write.
    template <class T>
    struct Channel {
        /// The animation's value, which is the last one seen that the puppet did not write.
        T Animated(T current) {
            if (current != written) animated = current;
            return animated;
        }

        T animated{};
        T written{};
        T fallen{};  // where standing up starts from
    };

    /// A body, and the bone that it stands for.
    struct Muscle {
        static void Describe(Fields<Muscle>& f);

        std::string boneName;
        Ref<Rigidbody> body;
        Ref<Object> bone;
        Channel<Quat> rotation;
        Vec3 lastPosition;
        Vec3 velocity;  // of the bone, while alive
    };

    enum class Activity { Off, Following, Limp, Held };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Activity WantedActivity() const;
    void Refresh();
    void Pose();
    void MoveBodiesToBones();
    void TrackVelocities();
    void MapBonesToBodies();
    void BeginRising();
    void Rise();

    Ref<Object> skeleton;
    std::vector<Muscle> muscles;  // parents first
    PuppetState state = PuppetState::Alive;
    PuppetMode mode = PuppetMode::Kinematic;
    float mappingWeight = 1;
    float riseTime = 0.35f;  // seconds in which the bones go back to the animation

    Activity activity = Activity::Off;
    Channel<Vec3> pelvisPosition;
    bool mapped = false;   // the bones show the bodies
    bool tracked = false;  // each `lastPosition` is from the previous frame
    float rising = 0;      // from 1 down to 0
};

}  // namespace engine
