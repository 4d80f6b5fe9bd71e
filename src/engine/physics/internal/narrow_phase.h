#pragma once

#include <optional>

#include "engine/physics/internal/collider_index.h"

/// Exact tests against one collider.
namespace engine::physics {

struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    bool startedInside = false;
};

std::optional<Impact> CastRay(const Ray& ray, Span span, const Fixture& fixture);
/// Moves a convex shape's centre along the ray.
std::optional<Impact> Sweep(const Shape& shape, const Ray& ray, Span span, const Fixture& fixture);
bool Overlaps(const btConvexShape& shape, const btTransform& placement, const Fixture& fixture);
/// For a convex fixture.
Vec3 ClosestPoint(const Fixture& fixture, Vec3 point);

}  // namespace engine::physics
