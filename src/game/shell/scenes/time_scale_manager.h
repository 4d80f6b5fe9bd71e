#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// The game's pause switch. It does not count: one `ToOne` ends any number of `ToZero`s.
class TimeScaleManager : public SceneSingleton<TimeScaleManager> {
public:
    static void Describe(Fields<TimeScaleManager>& f);

    static float TimeScale() { return Time::Scale(); }
    static void ToZero() { SetPaused(true); }
    static void ToOne() { SetPaused(false); }

private:
    static void SetPaused(bool paused);
};

}  // namespace game
