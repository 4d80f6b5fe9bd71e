#pragma once

#include "engine/core/component.h"

namespace engine {

/// A jolt that dies down. It turns the view rather than moving it, so it pushes no camera into a wall.
struct Impulse {
    float strength = 1;     // degrees
    float duration = 0.4f;  // seconds
    float frequency = 13;   // swings a second
    float age = 0;
};

/// The jolts under way, which the `CameraBrain` adds to its view. A service.
class ImpulseManager {
public:
    void Add(Impulse impulse) { impulses.push_back(impulse); }
    /// Once a frame.
    void Advance();
    bool IsShaking() const { return !impulses.empty(); }
    Quat Turn() const;

    /// Jolts go on while the game is paused.
    bool ignoreTimeScale = false;

private:
    std::vector<Impulse> impulses;
};

class ImpulseSource : public Component {
public:
    static void Describe(Fields<ImpulseSource>& f);

    void GenerateImpulse() const;

private:
    float strength = Impulse{}.strength;
    float duration = Impulse{}.duration;
    float frequency = Impulse{}.frequency;
};

}  // namespace engine
