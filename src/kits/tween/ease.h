#pragma once

#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InElastic, OutElastic,
           InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, the back and elastic eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
