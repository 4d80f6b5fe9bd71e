/*
 * Decides whether a thing may be held, and passes the start and end of a hold on to its enemy, if
 * it has one.
 */
#include "game/combat/grabbing/grabbable.h"

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {

REGISTER_TYPE(Grabbable);

void Grabbable::Describe(Fields<Grabbable>& f) {
    f.Field("_enemyController", &Grabbable::_enemyController);
    f.Field("Buffer", &Grabbable::Buffer);
    f.Field("GrabType", &Grabbable::grabType);
    f.Field("GrabTarget", &Grabbable::GrabTarget);
}

bool Grabbable::CanGrab() const {
    if (!_enemyController) return true;
    const EnemyType type = _enemyController->enemyType;
    // Comes before the HP test, so civilians are refused even when dead.
    if (type == EnemyType::CivilMale || type == EnemyType::CivilFemale) return false;
    // At 0 HP the Grabbed flag no longer matters; at 5 HP it must be clear.
    return _enemyController->HP <= 0 || !_enemyController->Grabbed;
}

void Grabbable::GrabbedStart() {
    if (_enemyController) _enemyController->GrabbedStart();
}

void Grabbable::GrabbedFinish() {
    if (_enemyController) _enemyController->GrabbedFinish();
}

}  // namespace game
