/*
 * Plays one layer of an animator graph as a short list of plays, the oldest first and the newest
 * last, each fading in over those before it. Advance takes a request or else a transition, moves
 * the times, drops what is hidden and shares out the weights, and only then measures root motion
 * and calls behaviours and events. MixInto later adds the clips to a pose by the same shares.
 * Times are counted in plays of the state, so 2.25 is a quarter into the third.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/pose.h"
#include "engine/content/designed_call.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMostPlays = 4;
constexpr float kUnseenWeight = 1e-3f;

/// Whether the stretch from `before` up to `now` holds `moment`, or for a loop any repeat of it.
bool Passes(float moment, float before, float now, bool loop) {
    // Playing backwards is the same question with all signs turned, so a moment at `before` counts
    // and one at `now` does not.
    if (now < before) return Passes(-moment, -before, -now, loop);
    // Moves the moment to its first repeat at or after `before`: 0.25 with a stretch from 2.75 to
    // 3.5 becomes 3.25, which is inside.
    if (loop) moment += std::ceil(before - moment);
    // The end is left out, so a moment that falls exactly between two steps is met once, in the
    // second.
    return before <= moment && moment < now;
}

}  // namespace

// Keeps pointers to the animator and the graph and a view of the values, so all three must outlive
// the player.
LayerPlayer::LayerPlayer(Animator& animator, const AnimatorGraph& graph, int index, std::span<float> values)
    : weight(graph.layers[index].weight),
      animator(&animator),
      graph(&graph),
      layer(&graph.layers[index]),
      index(index),
      values(values),
      behaviours(layer->states.size()) {}

// Takes effect at the next Advance. A request made before it is forgotten, one made after it is
// kept.
void LayerPlayer::Rewind() {
    rewinding = true;
    request.reset();
}

void LayerPlayer::Advance(float seconds) {
    // Plays begun later in this call are told of their entry, and get their first update in the
    // next one.
    for (Play& play : plays) play.fresh = false;
    if (std::exchange(rewinding, false)) {
        plays.clear();
        // A request that fades needs the starting state to fade from; an instant one replaces it,
        // so the starting state is never entered.
        if (!request || request->fadeSeconds > 0) Enter({});
    }
    if (const auto wanted = std::exchange(request, {})) {
        // Asking for the state that is already newest, without a time, lets it run on instead of
        // restarting it.
        const bool carriesOn = !wanted->time && !plays.empty() && plays.back().state == wanted->state;
        if (!carriesOn) Enter(*wanted);
    } else {
        TakeTransition();
    }

    for (Play& play : plays) {
        const AnimatorGraph::State& state = StateOf(play);
        // The weight of a single motion cannot change, so the one from Begin still holds.
        if (state.blend.size() > 1) Weigh(play);
        const float rate = state.speed * (state.speedIndex < 0 ? 1 : values[state.speedIndex]);
        play.before = play.time;
        // With a length of 0.5 seconds and a rate of 2, a step of 0.1 seconds adds 0.4 plays.
        play.time += seconds * rate / play.length;
        // Fades run in real seconds, whatever the state's speed or direction.
        play.age += std::abs(seconds);
    }
    // Has to come before the root motion, which uses the shares set here.
    DropFadedOut();
    if (index == 0) MeasureRootMotion();
    for (const Play& play : plays) {
        // A state that was left still shows while it fades, but sends nothing more.
        if (play.left) continue;
        if (!play.fresh) Tell(play, &StateBehaviour::OnStateUpdate);
        if (weight > 0) SendEvents(play);
    }
}

LayerPlayer::Play LayerPlayer::Begin(const Request& wanted) const {
    Play play;
    play.state = wanted.state;
    play.time = play.before = wanted.time.value_or(0);
    play.fadeSeconds = wanted.fadeSeconds;
    play.anyState = wanted.anyState;
    play.weights.resize(StateOf(play).blend.size());
    // For a state without motions, Weigh would set the length to 0, by which Advance divides.
    if (!play.weights.empty()) Weigh(play);
    return play;
}

// The clips of a blend keep step, so one play takes the mean of their lengths.
void LayerPlayer::Weigh(Play& play) const {
    const AnimatorGraph::State& state = StateOf(play);
    state.Weigh(values, play.weights);
    play.length = 0;
    // Two clips of 1 and 0.6 seconds at equal weights make a play of 0.8 seconds; a motion at
    // speed 2 counts with half its clip's length.
    for (size_t i = 0; i < state.blend.size(); ++i)
        play.length += play.weights[i] * state.blend[i].clip->length / state.blend[i].speed;
}

void LayerPlayer::Enter(const Request& wanted) {
    // At most the two newest plays have not been left: the one coming in and the one it replaces.
    // The oldest, erased when the list is full, was therefore told of its exit long before.
    if (plays.size() > 1) Leave(plays[plays.size() - 2]);
    if (plays.size() == kMostPlays) plays.erase(plays.begin());
    // A state has one set of behaviours, which must leave it before they enter it again.
    if (!plays.empty() && plays.back().state == wanted.state) Leave(plays.back());
    plays.push_back(Begin(wanted));

    // Behaviours are made when their state is first entered and then kept, so what they store
    // lasts from one visit to the next.
    auto& made = behaviours[wanted.state];
    if (made.empty()) {
        for (const auto& recipe : layer->states[wanted.state].behaviours) {
            if (recipe) made.push_back(recipe.Make(&animator->Owner()));
        }
    }
    Tell(plays.back(), &StateBehaviour::OnStateEnter);
}

void LayerPlayer::Leave(Play& play) {
    // The flag makes sure that a play is told of its exit just once, though several paths lead
    // here.
    if (!std::exchange(play.left, true)) Tell(play, &StateBehaviour::OnStateExit);
}

// The newest state answers even while it fades in, so that no press is lost to a fade.
void LayerPlayer::TakeTransition() {
    const Play& newest = plays.back();
    // Any-state transitions come first, and within a list the first that is due wins.
    for (const auto* list : {&layer->any, &StateOf(newest).transitions}) {
        const bool anyState = list == &layer->any;
        for (const AnimatorGraph::Transition& transition : *list) {
            if (anyState && transition.target == newest.state && !transition.toSelf) continue;
            if (!IsDue(transition, newest)) continue;
            for (const auto& condition : transition.conditions) {
                // Only the transition that is taken uses up its triggers. The index is valid here,
                // since a condition with an unknown parameter never holds.
                if (graph->parameters[condition.parameter].type == ParameterType::Trigger)
                    values[condition.parameter] = 0;
            }
            // Enter changes the list of plays, so `newest` may no longer be used after it.
            return Enter({transition.target, transition.duration, transition.offset, anyState});
        }
    }
}

bool LayerPlayer::IsDue(const AnimatorGraph::Transition& transition, const Play& play) const {
    if (const auto exitTime = transition.exitTime) {
        // In a looping state, an exit time of 0.8 opens for a moment in each cycle, and if the
        // conditions fail then, the next chance is a cycle later. An exit time of 1 or more, or
        // one in a state that does not loop, stays open once reached.
        const bool everyCycle = StateOf(play).loop && *exitTime < 1;
        if (!(everyCycle ? Passes(*exitTime, play.before, play.time, true) : play.time >= *exitTime))
            return false;
    }
    return std::ranges::all_of(transition.conditions, [&](const auto& test) { return test.Holds(values); });
}

void LayerPlayer::DropFadedOut() {
    // Finds the newest play that has fully faded in; it hides all before it. At least one play
    // always remains.
    size_t oldest = plays.size() - 1;
    while (oldest > 0 && plays[oldest].FadedIn() < 1) --oldest;
    for (size_t i = 0; i < oldest; ++i) Leave(plays[i]);
    plays.erase(plays.begin(), plays.begin() + static_cast<std::ptrdiff_t>(oldest));

    float remaining = 1;
    for (size_t i = plays.size(); i-- > 0;) {
        // Each play takes its part of what the newer ones leave, and the oldest takes the rest so
        // that the shares add up to 1. Plays faded in by 0.25 and 0.5 over an older one give 0.25,
        // 0.375 and 0.375.
        plays[i].share = i == 0 ? remaining : remaining * plays[i].FadedIn();
        remaining -= plays[i].share;
    }
}

void LayerPlayer::MeasureRootMotion() {
    rootMotion = Vec4(0);
    for (const Play& play : plays) {
        for (size_t i = 0; i < play.weights.size(); ++i) {
            if (play.weights[i] < kUnseenWeight) continue;
            const AnimationClip& clip = *StateOf(play).blend[i].clip;
            // Whole cycles are taken off first, or a long walk would wear away the float's precision.
            const float cycles = clip.loop ? std::floor(play.before) : 0;
            // A clip that does not loop keeps its full time, because RootAt holds it at the end;
            // taking cycles off would start its motion again.
            const Vec4 moved = clip.RootAt(play.time - cycles) - clip.RootAt(play.before - cycles);
            rootMotion += moved * (play.share * play.weights[i]);
        }
    }
}

void LayerPlayer::SendEvents(const Play& play) {
    if (play.weights.empty()) return;
    // Only the strongest clip speaks, or a blend of walking and running would send the events of
    // both.
    const auto strongest = std::ranges::max_element(play.weights) - play.weights.begin();
    const AnimationClip& clip = *StateOf(play).blend[strongest].clip;
    for (const AnimationClip::Cue& cue : clip.events) {
        // Cue times are in seconds of the clip and are turned into a part of a play: 0.3 in a clip
        // of 1.2 seconds is 0.25.
        if (!Passes(cue.time / clip.length, play.before, play.time, clip.loop)) continue;
        if (!SendMessage(animator->Owner(), cue.message, {&cue.argument, cue.argument.IsNil() ? 0u : 1u}))
            LogError("{}: nothing receives the animation event \"{}\"", animator->Owner().Path(),
                     cue.message);
    }
}

void LayerPlayer::MixInto(Pose& pose) const {
    if (weight <= 0) return;
    for (const Play& play : plays) {
        for (size_t i = 0; i < play.weights.size(); ++i) {
            const float share = play.share * play.weights[i];
            if (share < kUnseenWeight) continue;
            const AnimatorGraph::Motion& motion = StateOf(play).blend[i];
            // Looping clips wrap around, while others hold their last sample.
            pose.Add(motion, motion.clip->loop ? Repeat(play.time, 1) : Clamp01(play.time), share);
        }
    }
    pose.FinishLayer(index, weight);
}

void LayerPlayer::TellMove() {
    for (const Play& play : plays) {
        if (!play.left) Tell(play, &StateBehaviour::OnStateMove);
    }
}

void LayerPlayer::Tell(const Play& play, Call call) {
    for (const auto& behaviour : behaviours[play.state])
        animator->Guard([&] { (*behaviour.*call)(*animator, Info(play), index); });
}

StateInfo LayerPlayer::Info(const Play& play) const {
    const AnimatorGraph::State& state = StateOf(play);
    // Covers the state's own speed but not its speed parameter. At speed 0 the undivided length is
    // given.
    const float length = state.speed == 0 ? play.length : play.length / std::abs(state.speed);
    return {state.name, state.tag, state.tagHash, play.time, length, state.loop};
}

StateInfo LayerPlayer::Current() const {
    // Before the first step there is no play yet, so the starting state is described without
    // entering it.
    if (rewinding || plays.empty()) return Info(Begin({}));
    // During a fade this is the state being left, not the one coming in.
    return Info(plays[plays.size() - (IsFading() ? 2 : 1)]);
}

TransitionInfo LayerPlayer::Fade() const {
    if (!IsFading()) return {};
    return {plays.back().fadeSeconds, plays.back().FadedIn(), plays.back().anyState};
}

}  // namespace engine
