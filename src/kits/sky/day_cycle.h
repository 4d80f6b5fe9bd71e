#pragma once

#include "engine/core/behaviour.h"

namespace engine {

/// The time of day that every `DaySky` shows.
class DayCycle : public Behaviour {
public:
    static void Describe(Fields<DayCycle>& f);

    /// In percent of a day, from midnight. Whole days make no difference.
    float progress = 50;
    /// While it is paused, only its user moves it.
    bool paused = false;

private:
    void Update() override;

    float daySeconds = 600;
};

}  // namespace engine
