/*
 * Advances the day by frame time unless paused; at 600 seconds a day, 6 seconds add 1 percent, and
 * nothing here wraps it.
 */
#include "kits/sky/day_cycle.h"

#include "engine/content/describe.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_TYPE(DayCycle);

void DayCycle::Describe(Fields<DayCycle>& f) {
    f.Field("progress", &DayCycle::progress);
    f.Field("paused", &DayCycle::paused);
    f.Field("daySeconds", &DayCycle::daySeconds);
}

void DayCycle::Update() {
    if (!paused) progress += Time::Delta() / daySeconds * 100;
}

}  // namespace engine
