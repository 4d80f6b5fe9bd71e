/*
 * Works out interpolation, angles and rotations as pure functions, apart from the damping, which
 * updates the caller's velocity. Normalized turns a tiny vector into zero, and AngleAxis,
 * LookRotation and Perpendicular test for exactly that zero to choose their fallback, so a change
 * there reaches them too. Angles are converted to radians only around the trigonometric calls.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    // A NaN length fails this comparison as well and gives zero.
    return length > kTinyLength ? v / length : Vector(0.0f);
}

template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The exact solution of a critically damped spring, so with a still target two half steps land
    // where one whole step does. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega
    // is 2, decay 0.368, offset and drift both -10, and the result 10 - 20 * 0.368 = 2.64. The
    // floor on smoothTime prevents division by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

float ToFullTurn(double radians) {
    const auto degrees = static_cast<float>(radians * kRadToDeg);
    // Rounding noise just below zero must not read as a whole turn.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. A tiny negative value can round up to `length` itself, which
    // lies outside the range and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // PingPong(7, 5) wraps 7 into [0, 10), finds it 2 away from 5, and gives 3.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: going from 350 to 10 ends at 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number: about 0.001 at 1000.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, as the division would otherwise be by
    // zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 axis = Normalized(onto);
    return axis * Dot(v, axis);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    if (a == kZero || b == kZero) return 0;
    // atan2 stays accurate near 0 and 180, where an arc cosine loses precision, and needs no unit
    // vectors.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign gives 1 for zero, so exactly opposite vectors come out as +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 side = Normalized(Cross(kUp, Normalized(v)));
    // A vertical or zero `v` has no cross product with up, so right stands in.
    return side == kZero ? kRight : side;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis. It is never negative, so pitch stays within 90
    // degrees of level, and Euler(100, 0, 0) comes back as about (80, 180, 180), the same
    // rotation.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToFullTurn(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4) return {pitch, ToFullTurn(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToFullTurn(std::atan2(m[2].x, m[2].z)), ToFullTurn(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is zero or runs along `forward`, so any sideways axis will do.
    if (right == kZero) right = Perpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    // Opposite vectors have no cross product; a half turn about any perpendicular axis joins them.
    // Equal ones have angle 0, so the axis is of no account.
    return AngleAxis(Angle(from, to), axis == kZero ? Perpendicular(from) : axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative blends the short way round.
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, this goes a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Taking the absolute w measures the shorter turn, 0..180, whichever sign the quaternions
    // carry.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

bool IsFinite(Quat rotation) {
    return std::isfinite(rotation.w) && IsFinite(Vec3(rotation.x, rotation.y, rotation.z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, the matrix columns, applies the scale before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
