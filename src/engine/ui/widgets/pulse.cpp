#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Swells and shrinks its object on real time, to draw the eye.
class UIPulse : public Component, public UIArranger {
public:
    static void Describe(Fields<UIPulse>& f) {
        f.Field("amount", &UIPulse::amount);
        f.Field("period", &UIPulse::period);
    }
    void Arrange() override {
        Owner().SetLocalScale(Vec3(1 + amount * std::sin(2 * kPi * Time::RealNow() / period)));
    }

private:
    float amount = 0.1f;
    float period = 0.8f;  // seconds
};

REGISTER_TYPE(UIPulse);

}  // namespace engine
