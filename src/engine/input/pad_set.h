#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/input/input.h"

namespace engine {

/// The pads that are plugged in. The one that was used last is the one that counts.
class PadSet {
public:
    enum class Outcome {
        Quiet,
        Used,       // the player did something
        NextFrame,  // the control has changed once in this frame already, and the event was not taken
    };

    /// A headless run takes only virtual pads.
    void Open(bool headless);
    void BeginFrame();
    Outcome Take(const SDL_Event& event);

    void Feed(InputDevice& device) const;
    void Vibrate(float left, float right);
    std::vector<PadInfo> List() const;
    /// What is printed on that control of the pad in use.
    std::string Label(Control control) const;

private:
    struct Pad {
        std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> handle;
        SDL_JoystickID id = -1;
        std::array<float, SDL_CONTROLLER_BUTTON_MAX + size_t{SDL_CONTROLLER_AXIS_MAX}> values{};
        uint32_t changed = 0;  // a bit for each of `values` that went down or up in this frame

        float Axis(SDL_GameControllerAxis axis) const;
    };

    void Add(int deviceIndex);
    Outcome Set(SDL_JoystickID id, size_t index, float value);
    const Pad* Find(SDL_JoystickID id) const;

    std::vector<Pad> pads;
    SDL_JoystickID active = -1;
    bool virtualOnly = false;
};

}  // namespace engine
