#include "kits/tween/ease.h"

#include "engine/core/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

// The slow-start form of each family, in the order of `Ease`. The other two forms are made from it.
constexpr float (*kEaseIns[])(const float&) = {
    glm::sineEaseIn<float>,    glm::quadraticEaseIn<float>,   glm::cubicEaseIn<float>,
    glm::quarticEaseIn<float>, glm::exponentialEaseIn<float>, glm::elasticEaseIn<float>,
    glm::backEaseIn<float>,    glm::bounceEaseIn<float>,
};
constexpr int kFormsPerFamily = 3;

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kEaseIns[index / kFormsPerFamily];
    switch (index % kFormsPerFamily) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
