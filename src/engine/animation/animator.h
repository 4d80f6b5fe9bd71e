#pragma once

#include <memory>

#include "engine/animation/ik_goals.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/asset.h"
#include "engine/core/named_enum.h"

namespace engine {

struct AnimatorGraph;
class LayerPlayer;
class Pose;
class Reader;
class Value;

NAMED_ENUM(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime);

/// Plays a graph on the objects below its own. Disabling it holds everything as it is; deactivating its
/// object sends it back to its first states. An unknown parameter, state or layer is logged once.
class Animator final : public Component {
public:
    /// Picks the first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(Fields<Animator>& f);
    Animator();
    ~Animator() override;

    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    /// Goes part of the way, so as to get most of it in `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    // These three take effect at the next update.
    /// Without a time, a state that is already playing carries on.
    void Play(std::string_view state, int layer = kAnyLayer);
    void Play(std::string_view state, int layer, float normalizedTime);
    /// `duration` is a fraction of the current state's length.
    void CrossFade(std::string_view state, float duration, int layer = kAnyLayer, float normalizedTime = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = kAnyLayer,
                              float normalizedTime = 0);
    bool HasState(std::string_view state, int layer = kAnyLayer) const;

    /// During a fade this is the state being left.
    StateInfo CurrentState(int layer = 0) const;
    /// Empty outside a fade.
    StateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    TransitionInfo CurrentTransition(int layer = 0) const;

    int LayerCount() const;
    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The last update's root motion, in world space. It is measured even with `applyRootMotion` off.
    Vec3 DeltaPosition() const { return deltaPosition; }
    Quat DeltaRotation() const { return deltaRotation; }
    /// Moves the object by that motion, as happens when no behaviour on it has `OnAnimatorMove`. A dynamic
    /// body is given it as a velocity, and keeps its own fall if it uses gravity.
    void ApplyBuiltinRootMotion();

    /// The object of that name below the skeleton's root.
    Ref<Object> Bone(std::string_view name) const;
    /// Set these in `OnAnimatorIK`, which comes for each layer with `ikPass`. They last for that one pass.
    IkGoals& IK();

    /// Advances by `seconds` and poses. The engine calls it; `Update(0)` shows a `Play` at once.
    void Update(float seconds);

    float speed = 1;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// While no view shows its skeleton, its states, events and root motion go on but its bones stand still;
    /// while views show it only faintly, as one of a crowd, its bones are posed every other frame.
    bool restsUnseen = false;

private:
    friend class AnimatorSystem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const Asset<AnimatorGraph>& Graph() const { return graph; }
    void SetGraph(Asset<AnimatorGraph> value);
    void CheckTargets(Reader& reader);
    Object& SkeletonRoot() const { return skeleton ? *skeleton : Owner(); }
    void TellMovers();
    int NeedParameter(std::string_view name) const;
    const LayerPlayer* NeedLayer(int layer) const;
    /// Gives the state's number, and settles which layer it is on; -1 when there is no such state.
    int FindState(std::string_view state, int& layer) const;
    int NeedState(std::string_view state, int& layer) const;
    void Complain(const std::string& text) const;
    bool PoseDue();
    void MoveRoot(float seconds);
    void RunIkPasses();

    // For content and scripts, which have neither views nor default arguments.
    void PlayFromStart(const std::string& state) { Play(state, kAnyLayer, 0); }
    void SetParameter(const std::string& name, const Value& value);
    void Trigger(const std::string& name) { SetTrigger(name); }
    float Parameter(const std::string& name) const { return GetFloat(name); }

    Asset<AnimatorGraph> graph;
    Ref<Object> skeleton;       // where bones are looked for; the animator's own object when empty
    std::vector<float> values;  // by parameter
    std::vector<LayerPlayer> layers;
    std::unique_ptr<Pose> pose;
    std::unique_ptr<IkGoals> ik;
    Vec3 deltaPosition{0};
    Quat deltaRotation = kNoRotation;
    float deltaSeconds = 0;
    mutable std::vector<std::string> complaints;
    bool rootMotionIsTaken = false;  // a behaviour has shown that it has OnAnimatorMove
    bool drivesBody = false;         // it has given a body a velocity, and must stop it when the motion ends
    bool listed = false;
    bool updating = false;
    bool posedLast = false;
};

}  // namespace engine
