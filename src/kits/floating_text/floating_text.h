#pragma once

#include <deque>
#include <map>

#include "engine/content/prefab.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"

namespace engine {

class UIFollowObject;

/// A whole number in at most five characters: "950", "1.2K", "15K", "1M".
std::string ShortNumber(float value);

/// On a canvas: texts that pop out of things in the world, drift up and fade.
class FloatingTextManager : public Behaviour {
public:
    static void Describe(Fields<FloatingTextManager>& f);

    /// Throws for an unknown style.
    void Add(const std::string& text, Object& over, const std::string& style);

private:
    struct Floating {
        Ref<UIFollowObject> label;
        float age = 0;
        float drift = 0;  // from -1, leftwards, to 1
    };

    void Update() override;
    void Pose(const Floating& text) const;
    void RemoveOldest();

    std::map<std::string, Prefab> styles;  // each a `UIText` with a `UIFollowObject`
    float lifetime = 0.8f;                 // seconds
    Vec2 travel{70, 90};                   // canvas units
    int maxCount = 24;                     // beyond this the oldest goes
    std::deque<Floating> texts;
    RandomStream dice;
};

}  // namespace engine
