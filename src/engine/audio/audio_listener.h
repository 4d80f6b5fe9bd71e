#pragma once

#include "engine/core/component.h"

namespace engine {

/// The ears, usually on the camera. The one enabled last counts; with none, every sound is heard flat.
class AudioListener final : public Component {
public:
    static void Describe(Fields<AudioListener>& f);

    /// A factor from 0 to 1 on everything that is heard. It outlasts scenes and needs no listener.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
