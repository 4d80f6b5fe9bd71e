#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {

/// Eases the game into slow motion at a press, and out of it at the next.
class SlowMotion : public Behaviour {
public:
    static void Describe(Fields<SlowMotion>& f) {
        f.Required("ISlowMotion", &SlowMotion::ISlowMotion);
        f.Field("slowMoTimeScale", &SlowMotion::slowMoTimeScale);
        f.Field("slowMoSpeed", &SlowMotion::slowMoSpeed);
    }

private:
    void Update() override {
        if (!InputUtility::GetButtonDown(ISlowMotion)) return;
        easing.Stop();
        easing = StartRoutine(EaseTo(Time::Scale() == 1 ? slowMoTimeScale : 1));
    }

    Routine EaseTo(float scale) {
        constexpr float kFullStep = 0.02f;
        constexpr float kShortestStep = 0.001f;
        while (Time::Scale() != scale) {
            Time::SetScale(MoveTowards(Time::Scale(), scale, Time::RealDelta() / slowMoSpeed));
            Time::SetFixedStep(std::max(kFullStep * Time::Scale(), kShortestStep));
            co_await NextFrame();
        }
        if (scale == 1) TimeScaleManager::ToOne();
    }

    std::string ISlowMotion;  // a named button
    float slowMoTimeScale = 0.25f;
    float slowMoSpeed = 0.2f;  // the real seconds that a whole unit of time scale takes
    RoutineHandle easing;
};

REGISTER_TYPE(SlowMotion);

}  // namespace game
