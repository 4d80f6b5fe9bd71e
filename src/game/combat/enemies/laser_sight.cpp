#include "game/combat/enemies/laser_sight.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "game/creature/health/d_hitbox.h"

namespace game {

REGISTER_TYPE(LaserSight);

void LaserSight::Describe(Fields<LaserSight>& f) {
    f.Required("startTransform", &LaserSight::startTransform);
    f.Required("hitPointSphere", &LaserSight::hitPointSphere);
    f.Required("maxDistance", &LaserSight::maxDistance);
    f.Required("lineRenderer", &LaserSight::lineRenderer);
    f.Field("IgnoreLayer", &LaserSight::IgnoreLayer);
    f.Field("color_Normal", &LaserSight::color_Normal);
    f.Field("color_Hit", &LaserSight::color_Hit);
    f.Watch("IsHit", &LaserSight::IsHit);
}

void LaserSight::UpdateMe() {
    // The creature's hit box is a trigger, and the only one that stops the beam.
    const auto hits = Physics::RaycastAll(Owner().Position(), Owner().Forward(), maxDistance, ~IgnoreLayer,
                                          Triggers::Collide);
    const auto hit = std::ranges::find_if(hits, [](const RaycastHit& each) {
        return !each.collider->IsTrigger() || each.object->GetComponent<DHitbox>();
    });
    IsHit = hit != hits.end() && hit->object->GetComponent<DHitbox>();
    if (hit != hits.end()) {
        hitPointSphere->SetPosition(hit->point);
    } else {
        hitPointSphere->SetLocalPosition(kForward * maxDistance);
    }
    lineRenderer->SetPosition(0, startTransform->LocalPosition());
    lineRenderer->SetPosition(1, hitPointSphere->LocalPosition());
}

// Or a gun would go on firing by a sight that has been switched off.
void LaserSight::OnDisable() {
    UpdateFromEx::OnDisable();
    IsHit = false;
}

}  // namespace game
