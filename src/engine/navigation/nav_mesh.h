#pragma once

#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/layers.h"

namespace engine {

namespace navigation {
class Crowd;
}

/// Which ground a navigation mesh covers, and for walkers of what size. Metres and degrees.
struct NavMeshSettings {
    static void Describe(Fields<NavMeshSettings>& f);

    Vec3 min{-50, -5, -50};
    Vec3 max{50, 30, 50};
    LayerMask layers = LayerMask::Of({0});
    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float stepHeight = 0.45f;
    float maxSlope = 45;
    float cellSize = 0.5f;
    /// Colliders narrower than this both ways are walked through, as a giant does through lamp posts.
    float smallestObstacle = 0;
    /// What has this tag is left out: something that keeps moving would have its tiles built again and again.
    std::string ignoredTag;
};

/// A navigation mesh over the solid colliders that have no rigid body. It is built when first needed, and
/// mends itself, a tile a frame, where such a collider goes or moves. A scene may have one for each size
/// of walker: an agent takes the roomiest that is not made for something wider than itself.
class NavMeshSurface : public Behaviour {
public:
    static void Describe(Fields<NavMeshSurface>& f);
    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Empty in a scene that has none.
    static Ref<NavMeshSurface> For(float agentRadius);

    navigation::Crowd& Internal();

private:
    void Start() override { Internal(); }
    void Update() override;

    NavMeshSettings settings;
    int maxAgents = 1024;
    std::unique_ptr<navigation::Crowd> crowd;
};

namespace NavMesh {

/// The nearest point that a walker of that radius can stand on, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, float agentRadius = 0);

}  // namespace NavMesh
}  // namespace engine
