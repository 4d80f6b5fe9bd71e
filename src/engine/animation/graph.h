#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/asset.h"
#include "engine/content/recipe.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(ParameterType, Float, Int, Bool, Trigger);

/// The states, transitions and parameters that animators share. docs/animation.md has its description.
struct AnimatorGraph {
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Greater, Less, Equal, NotEqual };

        bool Holds(std::span<const float> values) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        static void Describe(Fields<Transition>& f);

        std::string to;
        Value when;                     // one condition or a list of them, all of which must hold
        std::optional<float> exitTime;  // not before this many plays of the state
        float duration = 0.15f;         // seconds
        float offset = 0;               // the normalised time that the next state starts at
        bool toSelf = false;            // an any-state transition may restart the state that is playing

        int target = 0;
        std::vector<Condition> conditions;
    };

    /// A clip at its place in a blend.
    struct Motion {
        static void Describe(Fields<Motion>& f);

        Asset<AnimationClip> clip;
        Vec2 at{0};
        float speed = 1;

        std::vector<int> channels;  // the graph's number for each channel of the clip
    };

    struct State {
        static void Describe(Fields<State>& f);
        /// Fills one weight for each motion. They add up to 1.
        void Weigh(std::span<const float> values, std::span<float> weights) const;

        std::string name;
        Asset<AnimationClip> clip;  // short for a blend of one
        std::string tag;
        std::vector<Motion> blend;  // none: the state shows the layers below, or the rest pose
        std::string x, y;           // the parameters that steer the blend
        float speed = 1;
        std::string speedParameter;
        std::vector<Transition> transitions;
        std::vector<Recipe<StateBehaviour>> behaviours;

        int tagHash = 0;
        int xIndex = -1, yIndex = -1, speedIndex = -1;
        bool loop = false;
    };

    struct Layer {
        static void Describe(Fields<Layer>& f);
        /// By its whole name, or else by the part after the last dot; -1 when there is none.
        int FindState(std::string_view wanted) const;

        std::string name;
        float weight = 1;
        std::vector<std::string> mask;  // the objects it moves, each with all below it; none means all
        bool ikPass = false;
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> any;
    };

    struct Channel {
        ChannelTarget target;
        int width = 0;
    };

    static void Describe(Fields<AnimatorGraph>& f);
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Channel> channels;  // everything that any clip drives

private:
    void Link(Reader& reader);
    void LinkState(State& state, Reader& reader);
    void LinkTransitions(std::vector<Transition>& transitions, const Layer& layer, Reader& reader) const;
    int NeedParameter(const std::string& name, Reader& reader) const;
    Condition ReadCondition(const Value& text, Reader& reader) const;
    int ChannelFor(const AnimationClip::Channel& channel);

    std::map<std::string, ParameterType> parameterTypes;
    std::map<std::string, Value> defaults;
};

}  // namespace engine
