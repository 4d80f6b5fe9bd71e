// State behaviours that steer an animal's graph, or pass word from it to the animal's object.

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/animal/animator_behaviour_listener.h"
#include "game/creature/animal/states/animal_state.h"

namespace game {

/// Freezes the rigid body's axes as the state begins, as it ends, or part of the way through.
class RigidConstraintsB : public AnimalState {
public:
    static void Describe(Fields<RigidConstraintsB>& f) {
        f.Field("position", &RigidConstraintsB::position);
        f.Field("rotation", &RigidConstraintsB::rotation);
        f.Field("drag", &RigidConstraintsB::drag);
        f.Field("OnEnter", &RigidConstraintsB::OnEnter);
        f.Field("OnExit", &RigidConstraintsB::OnExit);
        f.Field("ExitTime", &RigidConstraintsB::ExitTime);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        due = ExitTime.has_value();
        if (OnEnter) Apply(animal);
    }
    void Update(Animal& animal, const StateInfo& state) override {
        if (!due || state.normalizedTime < *ExitTime) return;
        due = false;
        Apply(animal);
    }
    void Exit(Animal& animal, const StateInfo&) override {
        if (OnExit) Apply(animal);
    }
    void Apply(Animal& animal) const {
        const auto axes = [](const std::string& letters) {
            const auto has = [&](char axis) { return letters.find(axis) != std::string::npos; };
            return glm::bvec3(has('x'), has('y'), has('z'));
        };
        animal._RigidBody().SetConstraints({axes(position), axes(rotation)});
        animal._RigidBody().SetDrag(drag);
    }

    std::string position, rotation = "xyz";  // the letters of the frozen axes
    float drag = 0;
    bool OnEnter = true, OnExit = false;
    std::optional<float> ExitTime;  // a normalised time
    bool due = false;
};

/// Counts an idle state's cycles, and sends the animal to sleep once it has had enough of them.
class SleepBehavior : public AnimalState {
public:
    static void Describe(Fields<SleepBehavior>& f) {
        f.Field("Cycles", &SleepBehavior::Cycles);
        f.Field("transitionID", &SleepBehavior::transitionID);
    }

private:
    void Enter(Animal&, const StateInfo&) override { counted = 0; }
    void Update(Animal& animal, const StateInfo& state) override {
        if (static_cast<int>(state.normalizedTime) <= counted) return;
        ++animal.tired;
        if (++counted >= Cycles) animal.idInt = transitionID;
    }

    int Cycles = 1;
    int transitionID = 0;
    int counted = 0;
};

/// Lets a state repeat, then tells the graph to leave it.
class LoopBehaviour : public AnimalState {
public:
    static void Describe(Fields<LoopBehaviour>& f) {
        f.Field("loop", &LoopBehaviour::loop);
        f.Field("IntIDExitValue", &LoopBehaviour::IntIDExitValue);
    }

private:
    void Update(Animal& animal, const StateInfo& state) override {
        if (!IsLeaving() && state.normalizedTime >= static_cast<float>(loop)) animal.idInt = IntIDExitValue;
    }

    int loop = 1;
    int IntIDExitValue = -1;
};

/// Rolls an integer parameter, from 1 to `Range`, as the state begins.
class RandomBehavior : public AnimalState {
public:
    static void Describe(Fields<RandomBehavior>& f) {
        f.Required("Range", &RandomBehavior::Range);
        f.Field("Parameter", &RandomBehavior::Parameter);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        const int roll = Random().Range(1, Range + 1);
        if (Parameter == Hash::IDInt) animal.idInt = roll;  // or the animal would write over it
        animal.Anim().SetInteger(Parameter, roll);
    }

    int Range = 1;
    std::string Parameter{Hash::IDInt};
};

/// Keeps the side that a blow came from, which the striker left in "IDInt", for the whole reaction.
class DamagedBehavior : public AnimalState {
    void Enter(Animal& animal, const StateInfo&) override {
        animal.idInt = animal.Anim().GetInteger(Hash::IDInt);
        animal.damaged = false;
    }
};

/// Switches an attack's trigger on for part of the state. The trigger is named as a clip's track names an
/// object: at any depth below the animator.
class AttackBehaviour : public AnimalState {
public:
    static void Describe(Fields<AttackBehaviour>& f) {
        f.Required("AttackTrigger", &AttackBehaviour::AttackTrigger);
        f.Field("On", &AttackBehaviour::On);
        f.Field("Off", &AttackBehaviour::Off);
    }

private:
    void Enter(Animal& animal, const StateInfo&) override {
        trigger = animal.Owner().FindDescendant(AttackTrigger);
        if (!trigger) LogError("{}: no attack trigger \"{}\" below it", animal.Owner().Path(), AttackTrigger);
    }
    void Update(Animal&, const StateInfo& state) override {
        if (!trigger) return;
        const float progress = state.loop ? Repeat(state.normalizedTime, 1) : state.normalizedTime;
        trigger->SetActive(progress >= On && progress < Off);
    }
    void Exit(Animal&, const StateInfo&) override {
        if (trigger) trigger->SetActive(false);
    }

    std::string AttackTrigger;
    float On = 0.3f, Off = 0.6f;  // normalised times
    Ref<Object> trigger;
};

/// Sends messages to the animator's object: to the components that listen for them, or with `UseSendMessage`
/// to every component that has an action of that name.
class MessagesBehavior : public StateBehaviour {
public:
    struct Message {
        static void Describe(Fields<Message>& f) {
            f.Required("message", &Message::message);
            f.Field("value", &Message::value);
            f.Field("time", &Message::time);
        }

        std::string message;
        Value value;
        float time = 0;  // normalised
    };

    static void Describe(Fields<MessagesBehavior>& f) {
        f.Field("onEnterMessage", &MessagesBehavior::onEnterMessage);
        f.Field("onExitMessage", &MessagesBehavior::onExitMessage);
        f.Field("onTimeMessage", &MessagesBehavior::onTimeMessage);
        f.Field("UseSendMessage", &MessagesBehavior::UseSendMessage);
    }

    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        reached = -1;
        for (const Message& message : onEnterMessage) Send(animator, message);
    }
    void OnStateUpdate(Animator& animator, const StateInfo& state, int) override {
        const float before = std::exchange(reached, state.normalizedTime);
        for (const Message& message : onTimeMessage) {
            if (message.time > before && message.time <= reached) Send(animator, message);
        }
    }
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        for (const Message& message : onExitMessage) Send(animator, message);
    }

private:
    void Send(Animator& animator, const Message& message) const {
        if (UseSendMessage) {
            SendMessage(animator.Owner(), message.message, {&message.value, message.value.IsNil() ? 0u : 1u});
            return;
        }
        for (const Ref<Component>& component : animator.Owner().GetComponents<Component>()) {
            auto* listener = dynamic_cast<AnimatorBehaviourListener*>(component.Get());
            if (listener) listener->OnAnimatorBehaviourMessage(message.message, message.value);
        }
    }

    std::vector<Message> onEnterMessage, onExitMessage, onTimeMessage;
    bool UseSendMessage = false;
    float reached = -1;
};

/// Fades other layers in or out as the state plays.
class LayersBehavior : public StateBehaviour {
public:
    static void Describe(Fields<LayersBehavior>& f) {
        f.Required("weights", &LayersBehavior::weights);
        f.Field("transitionTime", &LayersBehavior::transitionTime);
    }

    void OnStateUpdate(Animator& animator, const StateInfo&, int) override {
        const float step = transitionTime > 0 ? Time::Delta() / transitionTime : 1;
        for (const auto& [name, weight] : weights) {
            const int layer = animator.LayerIndex(name);
            animator.SetLayerWeight(layer, MoveTowards(animator.LayerWeight(layer), weight, step));
        }
    }

private:
    std::map<std::string, float> weights;  // by layer
    float transitionTime = 0.2f;
};

REGISTER_TYPE(RigidConstraintsB);
REGISTER_TYPE(SleepBehavior);
REGISTER_TYPE(LoopBehaviour);
REGISTER_TYPE(RandomBehavior);
REGISTER_TYPE(DamagedBehavior);
REGISTER_TYPE(AttackBehaviour);
REGISTER_TYPE(MessagesBehavior);
REGISTER_TYPE(LayersBehavior);

}  // namespace game
