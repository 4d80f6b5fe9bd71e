/*
 * Advances animation state machines and writes their mixed pose to a skeleton. AnimatorSystem
 * calls Update on each live animator in the phase that its update mode selects; Update advances
 * the layers, poses the bones, applies root motion and runs the IK passes, in that order. Play and
 * the cross-fades only leave a request with a layer, which the next update takes up. Parameters of
 * all types share one array of floats, indexed as in the graph. Failed lookups are logged once and
 * give a neutral result.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/layer_player.h"
#include "engine/animation/pose.h"
#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/showing.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Updates the live animators, in the order they were enabled.
class AnimatorSystem {
public:
    AnimatorSystem() {
        AddFrameHook(Phase::StepAnimation, [this] { Run(true); });
        AddFrameHook(Phase::Animation, [this] { Run(false); });
    }

    // The flag keeps an animator from being listed twice when it is disabled and enabled again
    // between two runs.
    void Add(Animator& animator) {
        if (!std::exchange(animator.listed, true)) animators.emplace_back(animator);
    }

private:
    void Run(bool physicsStep) {
        // The assignment is meant: a dropped animator that still exists gets its flag cleared, so
        // that OnEnable can list it again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed = animator->IsLive());
        });
        // By index, since a state's behaviour may enable another animator.
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator& animator = *animators[i];
            const AnimatorUpdateMode mode = animator.updateMode;
            // Liveness is asked again because an animator earlier in this pass may have switched
            // this one off. The comparison leaves physics animators to the step phase and the
            // others to the frame phase.
            if (!animator.IsLive() || (mode == AnimatorUpdateMode::AnimatePhysics) != physicsStep) continue;
            animator.Update(mode == AnimatorUpdateMode::UnscaledTime ? Time::RealDelta() : Time::Delta());
        }
    }

    std::vector<Ref<Animator>> animators;
};

REGISTER_TYPE(Animator);

void Animator::Describe(Fields<Animator>& f) {
    f.Property("graph", &Animator::Graph, &Animator::SetGraph);
    f.Field("skeleton", &Animator::skeleton);
    f.Field("speed", &Animator::speed);
    f.Field("applyRootMotion", &Animator::applyRootMotion);
    f.Field("updateMode", &Animator::updateMode);
    f.Field("restsUnseen", &Animator::restsUnseen);
    f.Watch("state", [](const Animator& self) { return std::string(self.CurrentState().name); });
    f.Watch("nextState", [](const Animator& self) { return std::string(self.NextState().name); });
    f.Watch("stateTag", [](const Animator& self) { return std::string(self.CurrentState().tag); });
    f.Watch("normalizedTime", [](const Animator& self) { return self.CurrentState().normalizedTime; });
    // The same of every layer, in order: a blow that plays over the walk is on a layer of its own.
    const auto ofEachLayer = [](auto read) {
        // The element type follows from what `read` returns, so one helper serves both names and
        // times.
        return [read](const Animator& self) {
            std::vector<decltype(read(StateInfo{}))> all;
            for (int layer = 0; layer < static_cast<int>(self.layers.size()); ++layer)
                all.push_back(read(self.CurrentState(layer)));
            return all;
        };
    };
    f.Watch("layerStates", ofEachLayer([](const StateInfo& state) { return std::string(state.name); }));
    f.Watch("layerTimes", ofEachLayer([](const StateInfo& state) { return state.normalizedTime; }));
    f.Action("Play", &Animator::PlayFromStart);
    f.Action("SetTrigger", &Animator::Trigger);
    f.Action("SetParameter", &Animator::SetParameter);
    f.Action("GetParameter", &Animator::Parameter);
    f.AfterLoad(&Animator::CheckTargets);
}

// Defined here because the header only declares LayerPlayer and Pose, and the members that own
// them need the complete types.
Animator::Animator() = default;
Animator::~Animator() = default;

// Rebuilds all that depends on the graph. The values are filled before the layers, which are
// constructed with them. Before Awake no pose is made here; Awake makes it later.
void Animator::SetGraph(Asset<AnimatorGraph> value) {
    // Update is walking the layers and the pose, which would be destroyed under it.
    if (updating) return Complain("its graph cannot change during its own update");
    graph = std::move(value);
    values.clear();
    layers.clear();
    pose.reset();
    if (!graph) return;
    for (const auto& parameter : graph->parameters) values.push_back(parameter.initial);
    for (size_t i = 0; i < graph->layers.size(); ++i)
        layers.emplace_back(*this, *graph, static_cast<int>(i), values);
    if (HasAwoken()) Awake();
}

void Animator::CheckTargets(Reader& reader) {
    if (!graph) return;
    // Built only to collect the bones' faults at load time, then thrown away.
    const Pose trial(*graph, SkeletonRoot());
    for (const std::string& fault : trial.Faults()) reader.Error("{}", fault);
}

void Animator::Awake() {
    if (graph) pose = std::make_unique<Pose>(*graph, SkeletonRoot());
}

void Animator::OnEnable() {
    Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    deltaPosition = kZero;
    deltaRotation = kNoRotation;
    // An active owner means that only this component was disabled, so states and triggers are
    // kept.
    if (Owner().IsActive()) return;
    for (LayerPlayer& layer : layers) layer.Rewind();
    // Only triggers are cleared; floats, integers and flags outlast the deactivation.
    for (size_t i = 0; i < values.size(); ++i) {
        if (graph->parameters[i].type == ParameterType::Trigger) values[i] = 0;
    }
}

// Does nothing before Awake has made the pose, or when a behaviour calls it from within an update.
// `speed` scales the layers' time but not the seconds given to MoveRoot: at speed 2 the motion
// doubles over the same real time, and so does the velocity derived from it.
void Animator::Update(float seconds) {
    if (!pose || layers.empty() || updating) return;
    updating = true;
    for (LayerPlayer& layer : layers) layer.Advance(seconds * speed);
    // A state's behaviour may have deactivated the object while the layers advanced.
    if (Owner().IsActive()) {
        // Asked once per update, since each call may flip the alternation. The answer also decides
        // whether IK runs, as IK works on the fresh pose.
        const bool posed = PoseDue();
        if (posed) {
            pose->Begin();
            for (const LayerPlayer& layer : layers) layer.MixInto(*pose);
            pose->Write(values);
        }
        // Comes before IK, so that goals are solved from where the object now stands.
        MoveRoot(seconds);
        if (posed) RunIkPasses();
    }
    updating = false;
}

bool Animator::PoseDue() {
    if (!restsUnseen) return true;
    const Object& root = SkeletonRoot();
    if (Showing::Unseen(root)) return false;
    // Seen faintly, this alternates true, false, true; seen well, it is true each time.
    posedLast = !posedLast || !Showing::SeenFaintly(root);
    return posedLast;
}

void Animator::MoveRoot(float seconds) {
    deltaSeconds = seconds;
    // The first layer alone drives the root. The first three numbers are a move in the object's
    // own space, and the fourth is a turn about the up axis.
    const Vec4 motion = layers[0].RootMotion();
    const bool moves = motion != Vec4(0);
    deltaPosition = moves ? Owner().Rotation() * (Vec3(motion) * Owner().WorldScale()) : kZero;
    deltaRotation = moves ? AngleAxis(motion.w, kUp) : kNoRotation;

    // The deltas are set by now, so that listeners can read them through DeltaPosition and
    // DeltaRotation.
    for (LayerPlayer& layer : layers) layer.TellMove();
    if (Owner().MayWant(Hook::AnimatorMove)) TellMovers();
    // `drivesBody` allows one more call after the motion ends, which writes a zero velocity;
    // without it the body would keep its last one.
    if (applyRootMotion && (moves || drivesBody) && !rootMotionIsTaken) ApplyBuiltinRootMotion();
}

void Animator::TellMovers() {
    bool wanted = false;
    // By index, since a behaviour may add components during its call.
    for (size_t i = 0; i < Owner().Components().size(); ++i) {
        Behaviour* behaviour = Owner().BehaviourAt(i);
        if (!behaviour || !behaviour->Uses(Hook::AnimatorMove)) continue;
        if (behaviour->IsLive()) behaviour->Guard([&] { behaviour->OnAnimatorMove(); });
        // The first call shows whether it is overridden.
        wanted |= behaviour->Uses(Hook::AnimatorMove);
        // A disabled behaviour keeps the hook wanted but does not take the motion over. Once
        // taken, it stays taken.
        rootMotionIsTaken |= behaviour->IsLive() && behaviour->Uses(Hook::AnimatorMove);
    }
    if (!wanted) Owner().NoteUnwanted(Hook::AnimatorMove);
}

void Animator::ApplyBuiltinRootMotion() {
    // `Update(0)` has no time to divide by, so it moves nothing.
    if (deltaSeconds <= 0) return;
    Owner().SetLocalRotation(Owner().LocalRotation() * deltaRotation);
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    const bool simulated = body && body->IsLive() && !body->IsKinematic();
    drivesBody = simulated && deltaPosition != kZero;
    // Without a body, or with a kinematic or disabled one, the object is simply moved.
    if (!simulated) return Owner().SetPosition(Owner().Position() + deltaPosition);

    // By its velocity, so that walls stop it.
    Vec3 velocity = deltaPosition / deltaSeconds;
    // A move of 0.1 in 0.02 seconds gives a velocity of 5. Under gravity the vertical part of the
    // root motion gives way to the body's own fall.
    if (body->UsesGravity()) velocity.y = body->Velocity().y;
    body->SetVelocity(velocity);
}

void Animator::RunIkPasses() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (!graph->layers[layer].ikPass) continue;
        ForEachBehaviour(Owner(), [layer](Behaviour& behaviour) {
            if (behaviour.IsLive()) behaviour.OnAnimatorIK(layer);
        });
        // Tested after the behaviours have run, because the first call to IK() may come from one
        // of them.
        if (ik) ik->Solve();
    }
}

// Made on first use, for the skeleton root of that moment, and kept from then on.
IkGoals& Animator::IK() {
    if (!ik) ik = std::make_unique<IkGoals>(SkeletonRoot());
    return *ik;
}

Ref<Object> Animator::Bone(std::string_view name) const {
    return SkeletonRoot().FindDescendant(name);
}

// The full text is the key, so the same mistake made every frame is logged once per animator,
// while another name is logged anew.
void Animator::Complain(const std::string& text) const {
    if (std::ranges::find(complaints, text) != complaints.end()) return;
    complaints.push_back(text);
    LogError("{}: Animator: {}", Owner().Path(), text);
}

bool Animator::HasParameter(std::string_view name) const {
    return graph && graph->FindParameter(name) >= 0;
}

// Gives -1 after complaining; readers then return 0 and writers change nothing.
int Animator::NeedParameter(std::string_view name) const {
    const int index = graph ? graph->FindParameter(name) : -1;
    if (index < 0) Complain(fmt::format("unknown parameter \"{}\"", name));
    return index;
}

// Integers are stored as floats too, so they are exact only up to 16777216.
float Animator::GetFloat(std::string_view name) const {
    const int index = NeedParameter(name);
    return index < 0 ? 0 : values[index];
}

void Animator::SetFloat(std::string_view name, float value) {
    // A NaN let in here would persist, since each damped step starts from the stored value.
    if (!std::isfinite(value)) return Complain(fmt::format("refused a \"{}\" that is not finite", name));
    if (const int index = NeedParameter(name); index >= 0) values[index] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // With a damp time of 0.1 and a step of 0.02 the share is 0.02 / 0.12, a sixth: from 0 towards
    // 6 the first step gives 1. A damp time of zero sets the value at once.
    SetFloat(name, Lerp(GetFloat(name), value, dampTime > 0 ? deltaTime / (dampTime + deltaTime) : 1));
}

void Animator::SetParameter(const std::string& name, const Value& value) {
    SetFloat(name, value.Flag() ? 1 : static_cast<float>(value.Number()));
}

// `layer` is both question and answer: kAnyLayer is replaced by the first layer that has the
// state. When nothing is found it is left as it was, so check the result before using it as an
// index.
int Animator::FindState(std::string_view state, int& layer) const {
    for (int i = 0; i < LayerCount(); ++i) {
        const int found = layer == kAnyLayer || layer == i ? graph->layers[i].FindState(state) : -1;
        if (found < 0) continue;
        layer = i;
        return found;
    }
    return -1;
}

int Animator::NeedState(std::string_view state, int& layer) const {
    const int found = FindState(state, layer);
    if (found < 0) Complain(fmt::format("unknown state \"{}\"", state));
    return found;
}

// Asks without complaining; `layer` is a copy here, so the caller does not see it settled.
bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(state, layer) >= 0;
}

void Animator::Play(std::string_view state, int layer) {
    // NeedState settles the layer before it is used as an index. The missing time marks a plain
    // Play.
    if (const int found = NeedState(state, layer); found >= 0) layers[layer].Ask({found, 0, std::nullopt});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // A fade of zero seconds with an explicit start time, so a state that is already playing is
    // asked to start there too.
    CrossFadeInFixedTime(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    // Settles kAnyLayer first, since CurrentState needs a real layer. A duration of 0.25 in a
    // state 2 seconds long becomes 0.5 seconds.
    if (NeedState(state, layer) < 0) return;
    CrossFadeInFixedTime(state, duration * CurrentState(layer).length, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedTime) {
    // One test covers both, as an infinity or NaN in either spoils the sum.
    if (!std::isfinite(seconds + normalizedTime)) return Complain("refused a time that is not finite");
    if (const int found = NeedState(state, layer); found >= 0)
        layers[layer].Ask({found, seconds, normalizedTime});
}

// Guards the indexing in the queries below, which give an empty or zero result for an unknown
// layer.
const LayerPlayer* Animator::NeedLayer(int layer) const {
    if (layer >= 0 && layer < LayerCount()) return &layers[layer];
    Complain(fmt::format("unknown layer {}", layer));
    return nullptr;
}

StateInfo Animator::CurrentState(int layer) const {
    return NeedLayer(layer) ? layers[layer].Current() : StateInfo{};
}

StateInfo Animator::NextState(int layer) const {
    return NeedLayer(layer) ? layers[layer].Next() : StateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return NeedLayer(layer) && layers[layer].IsFading();
}

TransitionInfo Animator::CurrentTransition(int layer) const {
    return NeedLayer(layer) ? layers[layer].Fade() : TransitionInfo{};
}

int Animator::LayerCount() const {
    return static_cast<int>(layers.size());
}

// Unlike the lookups by number, an unknown name is not logged.
int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (graph->layers[i].name == name) return i;
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return NeedLayer(layer) ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Weights are held between 0 and 1, so 1.5 is stored as 1.
    if (NeedLayer(layer)) layers[layer].weight = Clamp01(weight);
}

}  // namespace engine
