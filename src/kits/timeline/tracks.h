#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/value.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "kits/camera_rig/virtual_camera.h"
#include "kits/tween/ease.h"

// The tracks of a `TimelineDirector`, private to this kit. Times are seconds from the timeline's start.

namespace engine {

struct AnimationClip;

/// A camera that is live from `at` until the next shot.
struct TimelineShot {
    static void Describe(Fields<TimelineShot>& f);

    float at = 0;
    Ref<VirtualCamera> camera;
    float blend = 0;
};

/// An object that is on during its spans, and off outside them.
struct ActivationTrack {
    struct Span {
        static void Describe(Fields<Span>& f);

        float from = 0;
        float to = std::numeric_limits<float>::max();
    };

    static void Describe(Fields<ActivationTrack>& f);
    void Show(float time) const;

    Ref<Object> object;
    std::vector<Span> spans;
};

/// Clips played on an actor, in place of its own animator. Each lasts until the next has faded in.
struct AnimationTrack {
    struct Entry {
        static void Describe(Fields<Entry>& f);

        float at = 0;
        Value clip;
        float fade = 0.2f;
        float speed = 1;
    };

    static void Describe(Fields<AnimationTrack>& f);
    /// Ties the clips to the actor, whose present pose is taken as its rest.
    void Bind(Reader& reader);
    void Show(float time) const;

    Ref<Object> actor;
    std::vector<Entry> entries;

    Asset<AnimatorGraph> graph;  // a state for each entry
    std::shared_ptr<Pose> pose;
    Ref<Object> boundTo;
    Ref<Animator> displaced;
};

/// An object's local placement.
struct MoveTrack {
    struct Key {
        static void Describe(Fields<Key>& f);

        float at = 0;
        Vec3 value;
        Ease ease = Ease::InOutSine;  // of the way to this key
    };

    static void Describe(Fields<MoveTrack>& f);
    void Show(float time) const;

    Ref<Object> object;
    std::vector<Key> position, rotation, scale;
};

/// A number handed to a field or an action.
struct ValueTrack {
    static void Describe(Fields<ValueTrack>& f);
    void Show(float time);

    Event<float> target;
    Curve curve;
    std::optional<float> shown;
};

struct TimelineSound {
    static void Describe(Fields<TimelineSound>& f);

    float at = 0;
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    MixerGroup group = MixerGroup::SE_Timeline;

    Ref<AudioSource> source;
    bool begun = false;
};

struct TimelineSignal {
    static void Describe(Fields<TimelineSignal>& f);

    float at = 0;
    Event<> calls;
    bool always = false;  // it is sent even when a jump passes over it
};

struct TimelineTracks {
    /// Puts everything in order of time, and reports what does not fit.
    void Prepare(Reader& reader);
    /// Takes over the actors. The sounds come from `speaker`.
    void Take(Object& speaker);
    void Release();
    void Show(float time);
    /// Starts the sounds that belong to `time`, which was reached in a step of `seconds`.
    void Sound(float time, float seconds);
    /// Until the next `Sound`, which takes them up again part of the way through.
    void Silence();

    std::vector<TimelineShot> shots;
    std::vector<ActivationTrack> activations;
    std::vector<AnimationTrack> animations;
    std::vector<MoveTrack> moves;
    std::vector<ValueTrack> values;
    std::vector<TimelineSound> sounds;
    std::vector<TimelineSignal> signals;

private:
    void ShowShot(float time) const;
};

}  // namespace engine
