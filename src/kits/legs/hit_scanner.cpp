/*
 * Casts one ray in each physics step and replaces the stored result with it, so a miss wipes out
 * the hit before.
 */
#include "kits/legs/hit_scanner.h"

#include "engine/content/describe.h"

namespace engine {

REGISTER_TYPE(HitScanner);

void HitScanner::Describe(Fields<HitScanner>& f) {
    f.Field("direction", &HitScanner::direction);
    f.Field("distance", &HitScanner::distance);
    f.Field("layers", &HitScanner::layers);
    f.Watch("hitting", [](HitScanner& self) { return self.lastHit.has_value(); });
}

void HitScanner::FixedUpdate() {
    lastHit = Physics::Raycast(Owner().Position(), Owner().TransformDirection(direction), distance, layers);
}

}  // namespace engine
