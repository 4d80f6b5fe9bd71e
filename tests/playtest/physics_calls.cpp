// Asking the physics.

#include "engine/physics/queries.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

Value Raycast(const Arguments& given) {
    // The third and fourth arguments, the reach and the layers, may be left out.
    const auto hit = Physics::Raycast(given.Get<Vec3>(0), given.Get<Vec3>(1), given.Get(2, Physics::kFar),
                                      given.Get(3, Physics::kCastLayers));
    // A miss gives an empty value and a hit a table, so a script can test the result directly.
    if (!hit) return {};
    return Table{.entries = {{"distance", ToValue(hit->distance)},
                             {"normal", ToValue(hit->normal)},
                             {"object", ToValue(hit->object)},
                             {"point", ToValue(hit->point)}}};
}

// The objects of the solid colliders that a ball touches.
Value Overlap(const Arguments& given) {
    // Gets one entry for each collider, so an object that touches the ball with two of them
    // appears twice. With none, the table is returned empty.
    Table found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(given.Get<Vec3>(0), given.Get<float>(1),
                                                                given.Get(2, Physics::kCastLayers))) {
        found.items.emplace_back(collider->Owner().GetHandle());
    }
    return found;
}

const CallFamily kCalls([](Playthrough& run) {
    run.Define("raycast", Raycast);
    run.Define("overlap", Overlap);
});

}  // namespace
}  // namespace playtest
