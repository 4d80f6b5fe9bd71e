#pragma once

#include "engine/animation/graph.h"

namespace engine {

class Pose;

/// One animator's run through one layer of its graph.
class LayerPlayer {
public:
    struct Request {
        int state = 0;
        float fadeSeconds = 0;
        std::optional<float> time;  // normalised; none lets a state that is playing carry on
        bool anyState = false;
    };

    /// `values` are the animator's parameters, which outlive this.
    LayerPlayer(Animator& animator, const AnimatorGraph& graph, int index, std::span<float> values);

    /// Both take effect in the next `Advance`, so a state's behaviours may call them.
    void Ask(const Request& wanted) { request = wanted; }
    void Rewind();

    void Advance(float seconds);
    void MixInto(Pose& pose) const;
    void TellMove();
    /// Of the last `Advance`: metres along the body's axes, and degrees of turn in `w`.
    Vec4 RootMotion() const { return rootMotion; }

    bool IsFading() const { return !rewinding && plays.size() > 1; }
    StateInfo Current() const;
    StateInfo Next() const { return IsFading() ? Info(plays.back()) : StateInfo{}; }
    TransitionInfo Fade() const;

    float weight = 1;

private:
    using Call = void (StateBehaviour::*)(Animator&, const StateInfo&, int);

    struct Play {
        float FadedIn() const { return fadeSeconds > 0 ? Clamp01(age / fadeSeconds) : 1; }

        int state = 0;
        float time = 0;    // in plays of the state
        float before = 0;  // the same, one update ago
        float length = 1;  // seconds, at the blend's present weights
        float age = 0;     // seconds
        float fadeSeconds = 0;
        float share = 1;  // of the layer's pose
        bool anyState = false;
        bool fresh = true;  // entered in this update
        bool left = false;  // its behaviours have had their exit call
        std::vector<float> weights{};
    };

    const AnimatorGraph::State& StateOf(const Play& play) const { return layer->states[play.state]; }
    StateInfo Info(const Play& play) const;
    Play Begin(const Request& wanted) const;
    void Weigh(Play& play) const;
    void Enter(const Request& wanted);
    void Leave(Play& play);
    void TakeTransition();
    bool IsDue(const AnimatorGraph::Transition& transition, const Play& play) const;
    void DropFadedOut();
    void MeasureRootMotion();
    void SendEvents(const Play& play);
    void Tell(const Play& play, Call call);

    Animator* animator;
    const AnimatorGraph* graph;
    const AnimatorGraph::Layer* layer;
    int index;
    std::span<float> values;

    std::vector<Play> plays;  // each fades in over those before it
    std::optional<Request> request;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;  // by state, made on entering
    Vec4 rootMotion{0};
    bool rewinding = true;
};

}  // namespace engine
