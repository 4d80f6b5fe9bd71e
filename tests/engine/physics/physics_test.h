/*
 * Gives the physics tests one fixture that builds scenes from object text, and a vector comparison
 * that prints the value it got when it fails.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace engine {

class PhysicsTest : public WorldTest {
protected:
    /// Its top is at height 0.
    Object& Ground() {
        // The box is 2 high and centred at y = -1, so it spans -2 to 0.
        return Spawn(R"(object "Ground" { at = { 0, -1, 0 }, BoxCollider { size = { 200, 2, 200 } } })");
    }
    Object& Thing(const std::string& contents) { return Spawn("object \"Thing\" { " + contents + " }"); }
    Rigidbody& Body(const std::string& contents) { return *Thing(contents).GetComponent<Rigidbody>(); }
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 wanted, float tolerance = 0.01f) {
    if (Distance(actual, wanted) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace engine
