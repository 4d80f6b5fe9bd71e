/*
 * Builds the matrices from the world to a camera's picture and to the sun's shadow map, and cuts a
 * finished matrix into planes for culling. Both matrices end in the same step, which undoes the
 * viewer's place and turn.
 */
#include "engine/graphics/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

Mat4 WorldToEye(Vec3 position, Quat rotation) {
    return glm::translate(glm::mat4_cast(Inverse(rotation)), -position);
}

}  // namespace

float View::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
}

Mat4 View::ViewProjection() const {
    // A frustum is given by its extents on the near plane: 60 degrees at 0.3 m reach 0.3 * tan 30
    // = 0.17 m up.
    const Vec2 half = Vec2(aspect, 1) * HalfHeightAt(nearClip);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * WorldToEye(position, rotation);
}

Mat4 ShadowProjection(const View& view, Vec3 toSun) {
    // Towers far outside the patch still throw their shadows onto it.
    constexpr float kReachTowardsSun = 2.5f;
    const float width = view.shadowDistance;
    const float texel = width / kShadowMapSize;
    const Quat facing = LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp);
    const Vec3 ahead = view.position + view.rotation * kForward * (width * view.shadowLead);
    // Rounded along the sun's own axes, where the texels lie: a width of 90 m moves in steps of
    // 0.044 m.
    const Vec3 center = facing * (glm::round(Inverse(facing) * ahead / texel) * texel);
    return glm::ortho(-width / 2, width / 2, -width / 2, width / 2, -width * kReachTowardsSun, width) *
           WorldToEye(center, facing);
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while x, y and z lie within -w and w, so i = 3 gives w - y. The planes
        // stay unscaled, as only the sign of the test counts.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.0f : 1.0f);
        Planes& four = planes[i / 4];
        const int lane = i % 4;
        four.x[lane] = plane.x;
        four.y[lane] = plane.y;
        four.z[lane] = plane.z;
        four.w[lane] = plane.w;
        four.reachX[lane] = std::abs(plane.x);
        four.reachY[lane] = std::abs(plane.y);
        four.reachZ[lane] = std::abs(plane.z);
    }
}

}  // namespace engine
