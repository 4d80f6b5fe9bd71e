/*
 * Runs a machine of named states, each with a list of behaviours. Reading the content checks links
 * against the states of the graph being read. At run time GoTo records a pending name, and Settle
 * makes the move: the old state's end hooks, then the new state's begin hooks. While CallAll runs
 * hooks the graph is busy, so a move asked for by one behaviour waits until the others have had
 * the same call.
 */
#include "kits/state_graph/state_graph.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// States that only choose may hand on to each other at once. A longer chain carries on in the next frame.
constexpr int kHopsAtOnce = 16;

/// The states of the graph that is being read, for its links to be checked against.
struct StatesBeingRead {
    Value states;
};

}  // namespace

struct StateGraphData {
    StateLink start;
    std::map<std::string, std::vector<Recipe<GraphBehaviour>>> states;
};

template <>
struct Codec<StateGraphData> {
    static void Read(StateGraphData& out, const Value& value, Reader& reader) {
        const bool complete = value["start"].IsText() && value.AsTable().entries.size() == 2;
        if (!reader.Expect(complete, "a graph's start and states", value)) return;
        // The names are put in place before the start link and the states are read, so that both
        // can be checked. The outer value is put back afterwards, which keeps a graph read inside
        // another from disturbing its checks.
        const Value outer = std::exchange(Service<StatesBeingRead>().states, value["states"]);
        ReadValue(out.start, value["start"], reader);
        ReadValue(out.states, value["states"], reader);
        Service<StatesBeingRead>().states = outer;
    }
};

void Codec<StateLink>::Read(StateLink& out, const Value& value, Reader& reader) {
    // A plain false stands for a link that leads nowhere, so the field is left as it was.
    if (value.IsFlag() && !value.Flag()) return;
    if (!reader.Expect(value.IsText(), "a state's name", value)) return;
    const Value& states = Service<StatesBeingRead>().states;
    if (states.IsTable() && states[value.Text()].IsNil()) reader.Error("unknown state \"{}\"", value.Text());
    out.state = value.Text();
}

Value Codec<StateLink>::Write(const StateLink& field) {
    return field.state;
}

void Codec<FlexibleObject>::Read(FlexibleObject& out, const Value& value, Reader& reader) {
    out.slot = value.Text();
    if (!value.IsText()) ReadValue(out.object, value, reader);
}

Value Codec<FlexibleObject>::Write(const FlexibleObject& field) {
    return field.slot.empty() ? ToValue(field.object) : field.slot;
}

Ref<Object> FlexibleObject::In(const StateGraph& graph) const {
    return slot.empty() ? object : graph.Slot(slot);
}

Object& GraphBehaviour::Owner() const {
    return graph->Owner();
}

void GraphBehaviour::Transition(const StateLink& link) const {
    // A move that is already pending is kept here, whereas a direct GoTo replaces it.
    if (link && graph->pending.empty()) graph->GoTo(link.state);
}

REGISTER_TYPE(StateGraph);

void StateGraph::Describe(Fields<StateGraph>& f) {
    f.Required("graph", &StateGraph::graph);
    f.Field("slots", &StateGraph::slots);
    f.Watch("state", &StateGraph::CurrentState);
    f.Action("GoTo", &StateGraph::GoTo);
}

bool StateGraph::HasState(const std::string& name) const {
    return graph->states.contains(name);
}

Ref<Object> StateGraph::Slot(const std::string& name) const {
    const auto found = slots.find(name);
    return found == slots.end() ? nullptr : found->second;
}

void StateGraph::GoTo(const std::string& name) {
    if (!HasState(name)) return;
    pending = name;
    if (!busy) Settle();
}

void StateGraph::Start() {
    // A graph that was sent to a state before this call stays there.
    if (!current) GoTo(graph->start.state);
}

void StateGraph::Update() {
    if (!current || Time::Delta() <= 0) return;
    stateTime += Time::Delta();
    // A move left over from a chain that was too long is made first, without another update of the
    // state being left.
    if (pending.empty()) CallAll(&GraphBehaviour::OnStateUpdate);
    Settle();
}

void StateGraph::OnDestroy() {
    if (current) CallAll(&GraphBehaviour::OnStateEnd);
}

StateGraph::State& StateGraph::StateNamed(const std::string& name) {
    const auto [entry, isNew] = states.try_emplace(name);
    State& state = entry->second;
    if (!isNew) return state;
    // Map entries do not move when others are added, so this pointer and `current` stay valid as
    // more states are entered.
    state.name = &entry->first;
    for (const Recipe<GraphBehaviour>& recipe : graph->states.at(name)) {
        std::unique_ptr<GraphBehaviour> behaviour = recipe.Make(&Owner());
        if (!behaviour) continue;
        // Set before Start, since Graph and Owner both go through it.
        behaviour->graph = this;
        Guard([&] { behaviour->Start(); });
        state.behaviours.push_back(std::move(behaviour));
    }
    return state;
}

void StateGraph::CallAll(void (GraphBehaviour::*hook)()) {
    busy = true;
    for (const auto& behaviour : current->behaviours) Guard([&] { (*behaviour.*hook)(); });
    busy = false;
}

void StateGraph::Settle() {
    // If A's begin hook asks for B and B's for C, all three begin in this one call. After 16 hops
    // the name stays pending for the next Update, so states that lead to each other in a circle
    // cannot hang the frame.
    for (int hop = 0; hop < kHopsAtOnce && !pending.empty(); ++hop) {
        if (current) CallAll(&GraphBehaviour::OnStateEnd);
        // Pending is emptied before the begin hooks run, or their own transitions would be
        // ignored.
        current = &StateNamed(std::exchange(pending, {}));
        stateTime = 0;
        CallAll(&GraphBehaviour::OnStateBegin);
    }
}

}  // namespace engine
