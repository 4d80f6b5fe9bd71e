/*
 * Finds which colliders overlap triggers and reports pairs that begin, go on or end. Colliders
 * noted as stirred wait in a list until `Gather`, which carries over the pairs of still ones and
 * searches anew around the stirred; `Deliver` then compares the last two lists. Both lists have to
 * be in `Key` order for that comparison.
 */
#include "engine/physics/internal/trigger_watch.h"

#include "engine/physics/internal/narrow_phase.h"

namespace engine::physics {
namespace {

bool IsMobile(const Fixture& fixture) {
    return fixture.body || fixture.roams;
}

bool IsStill(const Ref<Collider>& collider) {
    return collider && collider->Internal().IsPlaced() && !collider->Internal().stirred;
}

void TellBoth(const Touch& touch, void (Behaviour::*call)(Collider&)) {
    Tell(*touch.a, [&](Behaviour& behaviour) { (behaviour.*call)(*touch.b); });
    Tell(*touch.b, [&](Behaviour& behaviour) { (behaviour.*call)(*touch.a); });
}

}  // namespace

void TriggerWatch::NoteStirred(Fixture& fixture) {
    // The flag keeps a collider from being listed twice before the next `Gather`.
    if (!std::exchange(fixture.stirred, true)) stirred.emplace_back(fixture.collider);
}

void TriggerWatch::Gather(const ColliderIndex& index) {
    std::swap(before, now);
    now.clear();
    for (const Touch& touch : before) {
        // A pair with a stirred, gone or unplaced side is left out here; it returns below only if
        // the overlap is found again.
        if (IsStill(touch.a) && IsStill(touch.b)) now.push_back(touch);
    }
    const size_t kept = now.size();
    // Each is marked as still before it looks, so that of two that moved only the second finds the other.
    for (const Ref<Collider>& collider : stirred) {
        if (!collider) continue;
        Fixture& fixture = collider->Internal();
        fixture.stirred = false;
        if (fixture.IsPlaced()) FindAround(fixture, index);
    }
    stirred.clear();
    // The kept pairs are still in order, so just new ones call for a sort.
    if (now.size() > kept) std::ranges::sort(now, {}, &Touch::Key);
}

void TriggerWatch::FindAround(const Fixture& fixture, const ColliderIndex& index) {
    if (fixture.touches == LayerMask{}) return;
    // A solid looks for triggers alone, as two solids make no pair here.
    const unsigned sets = fixture.isTrigger ? ColliderIndex::kAll : ColliderIndex::kTriggers;
    index.Within(fixture.bounds, sets, fixture.touches, [&](const Fixture& other) {
        if (other.stirred || !fixture.CanTouch(other) || !(IsMobile(fixture) || IsMobile(other))) return;
        const Fixture& trigger = fixture.isTrigger ? fixture : other;
        const Fixture& visitor = fixture.isTrigger ? other : fixture;
        if (Overlaps(*trigger.shape.Convex(), trigger.placement, visitor)) now.emplace_back(fixture, other);
    });
}

void TriggerWatch::Deliver() const {
    const auto ended = [](const Touch& touch) { TellBoth(touch, &Behaviour::OnTriggerExit); };
    CompareTouches(before, now, ended, [](const Touch& touch, bool isNew) {
        if (isNew) return TellBoth(touch, &Behaviour::OnTriggerEnter);
        if (Wants(*touch.a, Hook::TriggerStay) || Wants(*touch.b, Hook::TriggerStay)) {
            TellBoth(touch, &Behaviour::OnTriggerStay);
        }
    });
}

}  // namespace engine::physics
