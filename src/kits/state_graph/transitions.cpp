/*
 * Behaviours that sit on a state of a state graph and either choose what comes next or make calls.
 * Content fills their fields through `Describe`. Some act once as the state begins, others check
 * on each update while it lasts, and the transitions move the graph by handing a link to
 * `Transition`.
 */
#include "kits/state_graph/transitions.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"

namespace engine {

REGISTER_TYPE(DistanceTransition);

void DistanceTransition::Describe(Fields<DistanceTransition>& f) {
    f.Field("distance", &DistanceTransition::distance);
    f.Field("from", &DistanceTransition::from);
    f.Field("target", &DistanceTransition::target);
    f.Field("near", &DistanceTransition::near);
    f.Field("far", &DistanceTransition::far);
}

// Measured anew on each update. The limit itself counts as near: with `distance` 1, a gap of
// exactly 1 takes `near` and 1.5 takes `far`. Without a target neither link is taken.
void DistanceTransition::OnStateUpdate() {
    const Ref<Object> other = target.In(Graph());
    if (!other) return;
    const Object& self = from ? *from : Owner();
    Transition(Distance(self.Position(), other->Position()) <= distance ? near : far);
}

/// Moves on after `seconds`, and up to `spread` more.
class TimeTransition : public GraphBehaviour {
public:
    static void Describe(Fields<TimeTransition>& f) {
        f.Required("seconds", &TimeTransition::seconds);
        f.Required("next", &TimeTransition::next);
        f.Field("spread", &TimeTransition::spread);
    }
    // The spread is drawn once per visit, so `due` holds still while the state lasts. With
    // `seconds` 2 and `spread` 1 it falls between 2 and 3.
    void OnStateBegin() override { due = seconds + (spread > 0 ? Random().Range(0.0f, spread) : 0); }
    void OnStateUpdate() override {
        if (Graph().StateTime() >= due) Transition(next);
    }

private:
    float seconds = 0;
    float spread = 0;
    StateLink next;
    float due = 0;
};
REGISTER_TYPE(TimeTransition);

/// Moves on at once, by one of its links at random.
class RandomTransition : public GraphBehaviour {
public:
    static void Describe(Fields<RandomTransition>& f) { f.Required("links", &RandomTransition::links); }
    void OnStateBegin() override { Transition(Random().Pick(links)); }

private:
    std::vector<StateLink> links;
};
REGISTER_TYPE(RandomTransition);

/// Makes the designer's calls as its state begins and ends.
class StateCalls : public GraphBehaviour {
public:
    static void Describe(Fields<StateCalls>& f) {
        f.Field("onBegin", &StateCalls::onBegin);
        f.Field("onEnd", &StateCalls::onEnd);
    }
    void OnStateBegin() override { onBegin.Invoke(); }
    void OnStateEnd() override { onEnd.Invoke(); }

private:
    Event<> onBegin;
    Event<> onEnd;
};
REGISTER_TYPE(StateCalls);

}  // namespace engine
