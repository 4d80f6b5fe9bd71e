/*
 * Gives 50 damage to whatever the scanner last hit, provided that it has a health bar.
 */
#include "game/combat/damage/fire_test.h"

#include "engine/content/describe.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "kits/legs/hit_scanner.h"

namespace game {

REGISTER_TYPE(FireTest);

void FireTest::Describe(Fields<FireTest>& f) {
    f.Action("Fire", &FireTest::Fire);
}

void FireTest::Awake() {
    hitscanner = GetComponent<HitScanner>();
    if (!hitscanner) LogError("{}: FireTest has no HitScanner beside it", Owner().Path());
}

void FireTest::Fire() const {
    constexpr float kDamage = 50;
    // `Awake` has already logged the missing scanner, so firing stays quiet.
    if (!hitscanner) return;
    // No ray is cast here: the target is as recent as the scanner's own last result.
    const auto& hit = hitscanner->LastHit();
    if (!hit || !hit->object) return;
    if (const auto target = hit->object->GetComponent<ObjectHasHealthBar>()) target->GetDamage(kDamage);
}

}  // namespace game
