/*
 * Compares two points by straight-line distance, so the tolerance bounds the whole offset and not
 * each axis, and a failure prints the actual point.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

/// For `EXPECT_TRUE(Near(actual, expected))`.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
