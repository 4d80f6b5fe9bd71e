// Props that drive a material, an animator or a set of lines.

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/line_renderer.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

// Sets the animator's flag once, at the start, and leaves the rest to the animator.
class Fly : public Behaviour {
    void Start() override { GetComponent<Animator>()->SetBool("isFlying", true); }
};

/// Streams a tunnel's texture past, paused or not.
class Wormhole : public UpdateFromEx {
public:
    static void Describe(Fields<Wormhole>& f) {
        f.Field("tunnelTextureTwist", &Wormhole::tunnelTextureTwist);
        f.Field("tunnelTextureSpeed", &Wormhole::tunnelTextureSpeed);
        f.Field("tunnelMeshAnimSpeed", &Wormhole::tunnelMeshAnimSpeed);
        f.Field("tunnel", &Wormhole::tunnel);
    }

private:
    void Start() override {
        _myRenderer = GetComponent<Renderer>();
        // With no renderer there is nothing to scroll, so the component turns itself off, though
        // the speed of the tunnel's animator is still set below.
        if (!_myRenderer) SetEnabled(false);
        if (tunnel) tunnel->speed = tunnelMeshAnimSpeed;
    }

    void UpdateMe() override {
        if (!_myRenderer) return;
        // The offset comes from the clock and is not added up frame by frame, so the frame rate
        // has no effect on it: at 10 seconds the defaults give (-1, -10).
        _myRenderer->OwnMaterial().textureOffset =
            Vec2(tunnelTextureTwist, tunnelTextureSpeed) * Time::RealNow();
    }

    float tunnelTextureTwist = -0.1f;
    float tunnelTextureSpeed = -1;
    float tunnelMeshAnimSpeed = 1;
    Ref<Animator> tunnel;
    Ref<Renderer> _myRenderer;
};

/// Thickens the lines of an object's material as it gets farther from this one.
class DistanceScaling : public Behaviour {
public:
    static void Describe(Fields<DistanceScaling>& f) {
        f.Required("renderObject", &DistanceScaling::renderObject);
        f.Field("minDistance", &DistanceScaling::minDistance);
        f.Field("maxDistance", &DistanceScaling::maxDistance);
        f.Field("scalingAmount", &DistanceScaling::scalingAmount);
        f.Watch("scaledSize", &DistanceScaling::scaledSize);
    }

private:
    static constexpr const char* kLineSize = "_LineSize";

    // Read once, before Update writes to the same property. Reading it again later would add the
    // extra thickness to itself.
    void Start() override { initialSize = renderObject->OwnMaterial().GetFloat(kLineSize); }

    void Update() override {
        const float dist = Distance(Owner().Position(), renderObject->Owner().Position());
        // With limits of 2 and 10, a distance of 1 gives 0, 5 gives 0.5 and 20 gives 2, since
        // nothing caps it. maxDistance must not be 0.
        const float normalizedDistance = dist < minDistance ? 0 : dist / maxDistance;
        const float scaledAmount = scalingAmount * normalizedDistance;
        scaledSize = scaledAmount + initialSize;
        renderObject->OwnMaterial().SetFloat(kLineSize, scaledSize);
    }

    Ref<Renderer> renderObject;
    float minDistance = 0;  // metres
    float maxDistance = 1;
    float scalingAmount = 0;
    float initialSize = 0;
    float scaledSize = 0;
};

/// Draws the shadow that a turning four-dimensional cube casts on our three, while `parent` is in view.
class HyperCubeProjector : public Behaviour {
public:
    static void Describe(Fields<HyperCubeProjector>& f) {
        f.Required("parent", &HyperCubeProjector::parent);
        f.Field("k", &HyperCubeProjector::k);
        f.Field("cameraRay", &HyperCubeProjector::cameraRay);
        f.Field("cubePosition", &HyperCubeProjector::cubePosition);
        f.Field("Lines", &HyperCubeProjector::Lines);
    }

private:
    static constexpr int kCorners = 16;

    void Start() override {
        parentRenderer = parent->GetComponent<Renderer>();
        // Draws once even when `parent` is out of view, so the lines have a shape before Update
        // takes over.
        Draw();
    }

    void Update() override {
        if (parentRenderer->IsVisible()) Draw();
    }

    // A corner's number is its four signs as bits, with X the highest and a set bit for minus.
    Vec3 Project(int corner) const {
        const auto sign = [corner](int bit) { return corner & bit ? -1.0f : 1.0f; };
        // Corner 9 is 1001 in bits, so it is minus in the first and last places: (-1, 1, 1, -1).
        const Vec4 v{sign(8), sign(4), sign(2), sign(1)};
        const float cos = std::cos(Time::RealNow());
        const float sin = std::sin(Time::RealNow());
        // The cube turns in the plane of X and W, which leaves Y and Z alone, and is then moved by
        // cubePosition. With the default values this keeps the divisor below at 4 give or take 2,
        // so it can't reach 0. Other values need the same care.
        const Vec4 p = Vec4(cos * v.x - sin * v.w, v.y, v.z, sin * v.x + cos * v.w) + cubePosition;
        // Dividing by the depth along cameraRay gives the perspective. With the defaults the
        // factor is 16 * 2 / depth, so a corner at depth 4 is scaled by 8 and one at depth 2 by
        // 16. The W part is dropped, and the result is placed at this object.
        return Vec3(p) * (k * glm::dot(cameraRay, cameraRay) / glm::dot(cameraRay, p)) + Owner().Position();
    }

    // An edge joins two corners that differ in one sign.
    void Draw() const {
        std::array<Vec3, kCorners> vertices;
        // The corners are worked out first because each one is shared by four edges.
        for (int i = 0; i < kCorners; ++i) vertices[i] = Project(i);
        size_t currentIndex = 0;
        for (const int bit : {8, 4, 2, 1}) {
            for (int i = 0; i < kCorners; ++i) {
                // Starting only from corners with the bit clear takes each edge once: bit 8 joins
                // 0 to 8, 1 to 9 and so on. Four bits with eight such corners each make 32 edges,
                // exactly the size of Lines, and each entry must be filled.
                if (!(i & bit)) Lines[currentIndex++]->SetPositions({vertices[i], vertices[i | bit]});
            }
        }
    }

    Ref<Object> parent;
    Ref<Renderer> parentRenderer;
    float k = 16;
    Vec4 cameraRay{1, 0, 0, 1};
    Vec4 cubePosition{4, 0, 0, 0};
    std::array<Ref<LineRenderer>, 32> Lines;
};

REGISTER_TYPE(Fly);
REGISTER_TYPE(Wormhole);
REGISTER_TYPE(DistanceScaling);
REGISTER_TYPE(HyperCubeProjector);

}  // namespace game
