/*
 * Finds the smallest of a fixed pattern of shifts at which a body fits among its surroundings.
 * RoomNear gathers the body's boxes once and tries the shifts ring by ring, IsTaken judges one box
 * at one shift through an overlap query, and MakeRoom applies the result. The body stays where it
 * is during the search, because the shift is added only to the centre of the query.
 */
#include "engine/physics/room.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/service.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"

namespace engine::Physics {
namespace {

constexpr float kSkin = 0.05f;  // metres
constexpr int kSides = 8;
// A body of 1000 kg ignores loose bodies under 100 kg.
constexpr float kLight = 0.1f;  // of its own mass

bool IsTaken(const BoxCollider& box, Vec3 shift, const Object& body,
             std::initializer_list<const Object*> besides) {
    const Object& owner = box.Owner();
    // The skin comes off each side: a box 2 m wide is tested with a half width of 0.95. A box
    // thinner than 0.1 m would go negative, so it stops at 0.
    const Vec3 halfSize = glm::max(glm::abs(box.Size() * owner.WorldScale()) / 2.0f - kSkin, Vec3(0));
    const Vec3 center = owner.TransformPoint(box.Center()) + shift;
    const LayerMask touches = Service<LayerTable>().CollidesWith(owner.Layer());
    const Ref<Rigidbody> own = box.AttachedRigidbody();
    const auto isApart = [&](const Ref<Collider>& other) {
        const Object& there = other->Owner();
        const Ref<Rigidbody> theirs = other->AttachedRigidbody();
        if (there.IsUnder(body) || (own && theirs == own)) return false;
        // What is light enough for it to push out of the way gently, such as a limp figure, does not count.
        if (own && theirs && !theirs->IsKinematic() && theirs->Mass() < own->Mass() * kLight) return false;
        return std::ranges::none_of(besides, [&](const Object* who) { return who && there.IsUnder(*who); });
    };
    return std::ranges::any_of(OverlapBox(center, halfSize, owner.Rotation(), touches), isApart);
}

// Up first, then round the compass.
std::vector<Vec3> ShiftsAt(float distance) {
    if (distance == 0) return {kZero};
    std::vector<Vec3> shifts{kUp * distance};
    for (int side = 0; side < kSides; ++side)
        shifts.push_back(Euler(0, 360.0f * side / kSides, 0) * kForward * distance);
    return shifts;
}

}  // namespace

std::optional<Vec3> RoomNear(const Object& body, float reach, float step,
                             std::initializer_list<const Object*> besides) {
    std::vector<Ref<BoxCollider>> boxes = body.GetComponentsInChildren<BoxCollider>();
    std::erase_if(boxes, [](const Ref<BoxCollider>& box) { return !box->Enabled() || box->IsTrigger(); });
    // The step must be above 0, or the distance never grows. A reach of 1 with a step of 0.25
    // gives rings 0 to 4, at most 1 + 4 * 9 = 37 shifts.
    for (int ring = 0; ring * step <= reach; ++ring) {
        for (const Vec3& shift : ShiftsAt(ring * step)) {
            // Without solid boxes this holds at once, and the answer is a zero shift.
            if (std::ranges::none_of(
                    boxes, [&](const Ref<BoxCollider>& box) { return IsTaken(*box, shift, body, besides); }))
                return shift;
        }
    }
    return std::nullopt;
}

Vec3 MakeRoom(Object& body, float reach, float step, std::initializer_list<const Object*> besides) {
    // Zero means either that the body already fits or that there is no room; only RoomNear tells
    // the two apart.
    const Vec3 shift = RoomNear(body, reach, step, besides).value_or(kZero);
    if (shift != kZero) body.SetPosition(body.Position() + shift);
    return shift;
}

}  // namespace engine::Physics
