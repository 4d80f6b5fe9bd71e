// Looking for numbers gone wrong anywhere in the world.

#include <cmath>
#include <string>

#include "engine/core/find.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

bool IsFinite(float value) {
    return std::isfinite(value);
}

// What is not a finite number in an object's placement, or nothing.
std::string PlacementFault(const Object& object) {
    if (!engine::IsFinite(object.Position())) return "position";
    if (!engine::IsFinite(object.Rotation())) return "rotation";
    if (!engine::IsFinite(object.LocalScale())) return "scale";
    return {};
}

std::string MotionFault(const Rigidbody& body) {
    if (!engine::IsFinite(body.Velocity())) return "velocity";
    if (!engine::IsFinite(body.AngularVelocity())) return "spin";
    return {};
}

// "path: what" for the first object or body whose numbers are not finite, or nil when all are.
Value FirstNonFinite(const Arguments&) {
    if (!IsFinite(Time::Scale())) return "the time scale";
    for (const Object* object : Service<SceneGraph>().ActiveObjects()) {
        const std::string fault = PlacementFault(*object);
        if (!fault.empty()) return object->Path() + ": " + fault;
    }
    for (const Ref<Rigidbody>& body : FindObjectsOfType<Rigidbody>()) {
        const std::string fault = MotionFault(*body);
        if (!fault.empty()) return body->Owner().Path() + ": " + fault;
    }
    return {};
}

const CallFamily kCalls([](Playthrough& run) { run.Define("nonfinite", FirstNonFinite); });

}  // namespace
}  // namespace playtest
