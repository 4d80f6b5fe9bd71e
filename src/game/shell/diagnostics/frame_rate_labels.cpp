#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Shows the frames a second of real time.
class FPSUI : public UpdateFromEx {
public:
    void UpdateMe() override {
        ++frameCount;
        const float elapsed = Time::RealNow() - preTime;
        if (elapsed < kInterval) return;
        if (!fpsText) fpsText = GetComponent<UIText>();
        fpsText->SetText(fmt::format("FPS:{:.2f}", frameCount / elapsed));
        frameCount = 0;
        preTime = Time::RealNow();
    }

private:
    static constexpr float kInterval = 0.5f;  // seconds

    void Awake() override { SetUpdateOrder(UpdateOrder::Order1); }
    void Start() override {
        frameCount = 0;
        preTime = 0;
    }

    Ref<UIText> fpsText;
    int frameCount = 0;
    float preTime = 0;
};

/// Shows the mean frame rate over an interval, which is 0 while the game is paused.
class FPSCounter_H : public Behaviour {
public:
    static void Describe(Fields<FPSCounter_H>& f) {
        f.Field("UpdateInterval", &FPSCounter_H::UpdateInterval);
    }

private:
    void Start() override {
        _text = GetComponent<UIText>();
        if (!_text) return LogWarning("FPSCounter requires a GUIText component.");
        _timeLeft = UpdateInterval;
    }

    void Update() override {
        if (!_text) return;
        // A paused frame covers no game time: it counts as a rate of 0, and the interval runs on in real
        // time.
        const bool paused = Time::Delta() == 0;
        ++_framesDrawnInTheInterval;
        if (!paused) _framesAccumulated += Time::Scale() / Time::Delta();
        _timeLeft -= paused ? Time::RealDelta() : Time::Delta();
        if (_timeLeft > 0) return;
        _text->SetText(fmt::format("FPS: {:.2f}", _framesAccumulated / _framesDrawnInTheInterval));
        _timeLeft = UpdateInterval;
        _framesAccumulated = _framesDrawnInTheInterval = 0;
    }

    float UpdateInterval = 0.5f;  // seconds
    float _framesAccumulated = 0;
    float _framesDrawnInTheInterval = 0;
    float _timeLeft = 0;
    Ref<UIText> _text;
};

REGISTER_TYPE(FPSUI);
REGISTER_TYPE(FPSCounter_H);

}  // namespace game
