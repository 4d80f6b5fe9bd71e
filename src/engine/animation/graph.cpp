/*
 * Loads an animator's graph and replaces its names with indices, so that playing it needs no
 * searches by name. Link runs after loading: it numbers the parameters, then resolves the
 * transitions and blends of each layer, and collects in one list the channels that the clips
 * drive. Mistakes are reported to the reader while linking goes on, with -1 standing for a name
 * that was not found. During play, Condition::Holds and State::Weigh read the current parameter
 * values from a span in the order of `parameters`.
 */
#include "engine/animation/graph.h"

#include <algorithm>
#include <sstream>

#include "engine/content/describe.h"

namespace engine {

// The target and the conditions are not read here; LinkTransitions derives them from `to` and
// `when`.
void AnimatorGraph::Transition::Describe(Fields<Transition>& f) {
    f.Required("to", &Transition::to);
    f.Field("when", &Transition::when);
    f.Field("exitTime", &Transition::exitTime);
    f.Field("duration", &Transition::duration);
    f.Field("offset", &Transition::offset);
    f.Field("toSelf", &Transition::toSelf);
}

void AnimatorGraph::Motion::Describe(Fields<Motion>& f) {
    f.Required("clip", &Motion::clip);
    f.Field("at", &Motion::at);
    f.Field("speed", &Motion::speed);
}

void AnimatorGraph::State::Describe(Fields<State>& f) {
    f.Required("name", &State::name);
    f.Field("clip", &State::clip);
    f.Field("tag", &State::tag);
    f.Field("blend", &State::blend);
    f.Field("x", &State::x);
    f.Field("y", &State::y);
    f.Field("speed", &State::speed);
    f.Field("speedParameter", &State::speedParameter);
    f.Field("transitions", &State::transitions);
    f.Field("behaviours", &State::behaviours);
}

void AnimatorGraph::Layer::Describe(Fields<Layer>& f) {
    f.Field("name", &Layer::name);
    f.Field("weight", &Layer::weight);
    f.Field("mask", &Layer::mask);
    f.Field("ikPass", &Layer::ikPass);
    f.Required("states", &Layer::states);
    f.Field("any", &Layer::any);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& f) {
    f.Field("parameters", &AnimatorGraph::parameterTypes);
    f.Field("defaults", &AnimatorGraph::defaults);
    f.Required("layers", &AnimatorGraph::layers);
    f.AfterLoad(&AnimatorGraph::Link);
}

bool AnimatorGraph::Condition::Holds(std::span<const float> values) const {
    // An unresolved parameter fails every test, "not equal" included, so a condition with a
    // mistake never lets a transition through.
    if (parameter < 0) return false;
    const float actual = values[parameter];
    switch (test) {
        case Test::Greater: return actual > value;
        case Test::Less: return actual < value;
        case Test::Equal: return actual == value;
        default: return actual != value;
    }
}

// Gradient bands: a motion fades out on the way to each of the others. Along one axis that is plain
// interpolation between neighbours.
void AnimatorGraph::State::Weigh(std::span<const float> values, std::span<float> weights) const {
    // An axis without a parameter stays at 0, in line with LinkState, which puts the motions at 0
    // on a y that is not steered.
    const Vec2 point(xIndex < 0 ? 0 : values[xIndex], yIndex < 0 ? 0 : values[yIndex]);
    float total = 0;
    for (size_t i = 0; i < blend.size(); ++i) {
        // Starting from 1 caps the weight, so a point beyond the outermost motion gives that
        // motion everything. For motions at 0, 2 and 6 and a point at 1, the first two get 0.5
        // each; the third reaches 1 - 20/16 on the way to the second, which becomes 0.
        float weight = 1;
        for (size_t other = 0; other < blend.size() && weight > 0; ++other) {
            const Vec2 way = blend[other].at - blend[i].at;
            const float span = glm::dot(way, way);
            // Skips the motion itself and others at the same place, which end up with equal
            // weights.
            if (span > 0) weight = std::min(weight, 1 - glm::dot(point - blend[i].at, way) / span);
        }
        total += weights[i] = std::max(weight, 0.0f);
    }
    for (float& weight : weights) weight /= total;
}

int AnimatorGraph::Layer::FindState(std::string_view wanted) const {
    auto found = std::ranges::find(states, wanted, &State::name);
    if (found == states.end()) {
        found = std::ranges::find_if(states, [&](const State& state) {
            // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so the whole name is
            // compared. "Run" finds "Base.Run", or the first of several that end so.
            return std::string_view(state.name).substr(state.name.rfind('.') + 1) == wanted;
        });
    }
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorGraph::NeedParameter(const std::string& name, Reader& reader) const {
    const int index = FindParameter(name);
    // An empty name means that no parameter was asked for and is no mistake.
    if (index < 0 && !name.empty()) reader.Error("unknown parameter \"{}\"", name);
    return index;
}

void AnimatorGraph::Link(Reader& reader) {
    // The map is sorted, so parameters are numbered by name and not in the order they were
    // written. The defaults come after, since they look their parameters up here.
    for (const auto& [name, type] : parameterTypes) parameters.push_back({name, type});
    for (const auto& [name, value] : defaults) {
        const int index = NeedParameter(name, reader);
        if (index >= 0)
            parameters[index].initial = value.IsFlag() ? value.Flag() : ReadValue<float>(value, reader);
    }
    // Layers without states go before anything is linked, because a layer starts in its first
    // state and later layers move down to fill the gap.
    if (std::erase_if(layers, [](const Layer& layer) { return layer.states.empty(); }) > 0)
        reader.Error("a layer needs a state");

    for (Layer& layer : layers) {
        LinkTransitions(layer.any, layer, reader);
        for (State& state : layer.states) {
            const Reader::Step step(reader, state.name);
            // FindState gives the first state with this whole name, so a later one of the same
            // name finds another address than its own.
            if (&layer.states[layer.FindState(state.name)] != &state) reader.Error("is defined twice");
            LinkState(state, reader);
            LinkTransitions(state.transitions, layer, reader);
        }
    }
    // Has to wait until every state is linked, as ChannelFor fills this list along the way.
    for (const Channel& channel : channels) {
        if (channel.target.kind == ChannelTarget::Kind::Parameter)
            NeedParameter(channel.target.member, reader);
    }
}

void AnimatorGraph::LinkState(State& state, Reader& reader) {
    state.tagHash = NameHash(state.tag);
    state.xIndex = NeedParameter(state.x, reader);
    state.yIndex = NeedParameter(state.y, reader);
    state.speedIndex = NeedParameter(state.speedParameter, reader);
    // The short form becomes an ordinary motion, so the rest of the code handles blends only.
    if (state.clip) state.blend.push_back({state.clip, Vec2(0), 1, {}});
    if (state.blend.size() > 1 && state.x.empty()) reader.Error("a blend needs its parameter, x");
    // Motions without a clip are dropped before the loop below reads their clips.
    std::erase_if(state.blend, [](const Motion& motion) { return !motion.clip; });

    for (Motion& motion : state.blend) {
        // Weigh holds the point at 0 on this axis, so a leftover y would only stretch the
        // distances between motions.
        if (state.y.empty()) motion.at.y = 0;
        // The length of a play is worked out by dividing by this speed.
        if (!(motion.speed > 0)) reader.Error("a speed within a blend must be above 0");
        // One looping clip is enough to make the whole state loop.
        state.loop |= motion.clip->loop;
        // Entry i belongs to channel i of the clip, so the order must be kept.
        for (const auto& channel : motion.clip->channels) motion.channels.push_back(ChannelFor(channel));
    }
}

int AnimatorGraph::ChannelFor(const AnimationClip::Channel& channel) {
    const auto found = std::ranges::find(channels, channel.target, &Channel::target);
    // Taken before the push, which may invalidate `found`. For a new target it equals the old
    // size, which is the place the new channel gets. The first clip to drive a target sets the
    // width.
    const int index = static_cast<int>(found - channels.begin());
    if (found == channels.end()) channels.push_back({channel.target, channel.samples.width});
    return index;
}

void AnimatorGraph::LinkTransitions(std::vector<Transition>& transitions, const Layer& layer,
                                    Reader& reader) const {
    for (Transition& transition : transitions) {
        transition.target = layer.FindState(transition.to);
        if (transition.target < 0) reader.Error("unknown state \"{}\"", transition.to);
        // A single condition may be written as plain text instead of a list.
        if (transition.when.IsText()) transition.conditions.push_back(ReadCondition(transition.when, reader));
        for (const Value& text : transition.when.Items())
            transition.conditions.push_back(ReadCondition(text, reader));
        // With neither, the transition would be due at once, as an empty list of conditions counts
        // as met.
        if (transition.conditions.empty() && !transition.exitTime)
            reader.Error("the transition to \"{}\" needs a condition or an exit time", transition.to);
    }
    // What remains has a target that can be used as an index without a check.
    std::erase_if(transitions, [](const Transition& transition) { return transition.target < 0; });
}

/// "Jump", "not Stand", or "Speed > 0.1" with one of > < == ~=.
AnimatorGraph::Condition AnimatorGraph::ReadCondition(const Value& text, Reader& reader) const {
    using Test = Condition::Test;
    static const std::map<std::string, Test> kTests{
        {">", Test::Greater}, {"<", Test::Less}, {"==", Test::Equal}, {"~=", Test::NotEqual}};

    std::istringstream words(text.Text());
    std::string first, second;
    float value = 0;
    words >> first >> second;
    // The end of the text must come with the second word, so "not Stand now" is not taken for this
    // form.
    if (first == "not" && !second.empty() && words.eof())
        return {NeedParameter(second, reader), Test::Equal, 0};
    // Words are split at spaces alone: "Speed>0.1" is one word and is looked up as a parameter of
    // that name.
    if (!first.empty() && second.empty()) return {NeedParameter(first, reader), Test::NotEqual, 0};
    const bool compares = kTests.contains(second) && words >> value && words.eof();
    if (!reader.Expect(compares, "a condition such as \"Speed > 0.1\"", text)) return {-1};
    return {NeedParameter(first, reader), kTests.at(second), value};
}

}  // namespace engine
