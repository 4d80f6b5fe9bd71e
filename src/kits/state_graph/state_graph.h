#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/behaviour.h"

namespace engine {

class Reader;
class StateGraph;
class Value;
struct StateGraphData;
template <class T>
struct Codec;

/// Leads to a state of the same graph, or nowhere. In content it is the state's name.
struct StateLink {
    explicit operator bool() const { return !state.empty(); }

    std::string state;
};

/// An object that a behaviour works on. In content it is a `ref`, or the name of one of the graph's slots.
struct FlexibleObject {
    Ref<Object> In(const StateGraph& graph) const;

    Ref<Object> object;
    std::string slot;
};

/// One thing that a state does. Register a subclass with `REGISTER_TYPE`. Each graph makes its own instance
/// as it first enters the state, and keeps it; `ref` fields start from the graph's object.
class GraphBehaviour : public Entity {
public:
    /// Once, before the first `OnStateBegin`.
    virtual void Start() {}
    virtual void OnStateBegin() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateEnd() {}

protected:
    StateGraph& Graph() const { return *graph; }
    Object& Owner() const;
    /// Follows the link once the state's other behaviours have had this call. The first to ask wins.
    void Transition(const StateLink& link) const;

private:
    friend class StateGraph;

    StateGraph* graph = nullptr;
};

/// A state machine whose states are lists of behaviours (docs/enemies.md). While it is disabled, time stands
/// still for it, but it can still be sent to another state.
class StateGraph : public Behaviour {
public:
    static void Describe(Fields<StateGraph>& f);

    bool HasState(const std::string& name) const;
    /// Does nothing when there is no such state. Going to the current one begins it again.
    void GoTo(const std::string& name);
    /// Empty before it has started.
    std::string CurrentState() const { return current ? *current->name : std::string(); }
    /// Seconds that the current state has been running.
    float StateTime() const { return stateTime; }

    Ref<Object> Slot(const std::string& name) const;
    void SetSlot(const std::string& name, Ref<Object> object) { slots[name] = object; }

private:
    friend class GraphBehaviour;

    struct State {
        const std::string* name = nullptr;
        std::vector<std::unique_ptr<GraphBehaviour>> behaviours;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    State& StateNamed(const std::string& name);
    void CallAll(void (GraphBehaviour::*hook)());
    void Settle();

    Asset<StateGraphData> graph;
    std::map<std::string, Ref<Object>> slots;
    std::map<std::string, State> states;  // those that it has been in
    State* current = nullptr;
    std::string pending;
    float stateTime = 0;
    bool busy = false;
};

template <>
struct Codec<StateLink> {
    static void Read(StateLink& out, const Value& value, Reader& reader);
    static Value Write(const StateLink& field);
};

template <>
struct Codec<FlexibleObject> {
    static void Read(FlexibleObject& out, const Value& value, Reader& reader);
    static Value Write(const FlexibleObject& field);
};

}  // namespace engine
