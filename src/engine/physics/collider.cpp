/*
 * Turns the settings of box, sphere, capsule and mesh colliders into shapes for the simulation. A
 * change that matters to the shape is not acted on here but noted on the collider's fixture, as
 * are moves and changes of parent. `MakeShape`, open to the fixture as a friend, then gives the
 * shape for a scale from the settings of that moment. Queries run the other way: they sync the
 * simulation first and then read the fixture, falling back on the object's position while it is
 * not placed.
 */
#include "engine/physics/collider.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/internal/narrow_phase.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using physics::Shape;
using physics::Simulation;

REGISTER_TYPE(Collider);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(MeshCollider);

void Collider::Describe(Fields<Collider>& f) {
    f.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    f.Property("friction", &Collider::Friction, &Collider::SetFriction);
    f.Property("bounce", &Collider::Bounce, &Collider::SetBounce);
}

Collider::Collider() : fixture(std::make_unique<physics::Fixture>(*this)) {}

// Defaulted here because the header only declares `Fixture`, and `unique_ptr` needs the whole type
// to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) Rebuild();
}

void Collider::SetFriction(float value) {
    // Written so that NaN, which fails every comparison, ends up as 0 like a negative value.
    friction = value > 0 ? value : 0;
}

void Collider::SetBounce(float value) {
    bounce = value > 0 ? Clamp01(value) : 0;
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    Service<Simulation>().Sync();
    return fixture->IsPlaced() ? fixture->bounds : Bounds{Owner().Position(), Owner().Position()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    // Must come before the fixture is read, since it syncs the simulation on the way through
    // `WorldBounds`.
    const Vec3 onBounds = ClosestPointOnBounds(point);
    if (!fixture->IsPlaced() || !fixture->shape.Convex() || !IsFinite(point)) return onBounds;
    return physics::ClosestPoint(*fixture, point);
}

void Collider::Resize(Vec3& measure, Vec3 value) {
    if (!IsFinite(value)) return LogError("{}: refused a size that is not finite", Owner().Path());
    if (std::exchange(measure, value) != value) Rebuild();
}

// Borrows the check and the comparison of the vector version. Setting a radius of 0.5 to 2 widens
// it to (0.5, 0.5, 0.5), which becomes (2, 2, 2), and x is copied back. A refused value leaves
// `widened` alone, so 0.5 is written over itself.
void Collider::Resize(float& measure, float value) {
    Vec3 widened(measure);
    Resize(widened, Vec3(value));
    measure = widened.x;
}

void Collider::Rebuild() {
    fixture->Note(physics::Fixture::Change::Shape);
}

void Collider::OnDisable() {
    fixture->Remove();
}

void Collider::OnTransformChanged() {
    fixture->NoteMoved();
}

void Collider::OnHierarchyChanged() {
    fixture->Note(physics::Fixture::Change::Owner);
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    f.Property("center", &BoxCollider::Center, &BoxCollider::SetCenter);
}

// A negative scale mirrors the centre but must not give a negative half size: size (1, 2, 1) at
// scale (-2, 1, 1) gives (1, 1, 0.5).
Shape BoxCollider::MakeShape(Vec3 scale, bool) const {
    return Shape::Box(center * scale, glm::abs(size * scale) * 0.5f);
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    f.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter);
}

// A capsule whose ends coincide. It stays round under an uneven scale by taking the greatest axis:
// radius 0.5 at scale (1, 3, 2) gives 1.5.
Shape SphereCollider::MakeShape(Vec3 scale, bool) const {
    return Shape::Capsule(center * scale, center * scale, radius * physics::Greatest(glm::abs(scale)));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    f.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    f.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    f.Property("axis", &CapsuleCollider::Axis, &CapsuleCollider::SetAxis);
}

Shape CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    const Vec3 along = axis == kZero ? kUp : Normalized(axis);
    const Vec3 across = Perpendicular(along);
    const float girth = radius * std::max(Length(across * scale), Length(Cross(along, across) * scale));
    // Half the scaled height less the round cap. Radius 0.5 and height 2 put the ends 0.5 from the
    // centre; at scale (3, 1, 3) the girth is 1.5, more than the half height of 1, so the reach is
    // 0 and a sphere remains.
    const float reach = std::max(height * 0.5f * Length(along * scale) - girth, 0.0f);
    const Vec3 toEnd = Normalized(along * scale) * reach;
    return Shape::Capsule(center * scale - toEnd, center * scale + toEnd, girth);
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
    f.Property("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}

void MeshCollider::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    Rebuild();
}

void MeshCollider::SetConvex(bool value) {
    if (std::exchange(convex, value) != value) Rebuild();
}

std::vector<Vec3> MeshCollider::HullCornersOf(const Mesh& mesh) {
    return Shape::HullCorners(mesh);
}

void MeshCollider::KeepHullCorners(const Asset<Mesh>& mesh, std::vector<Vec3> corners) {
    if (mesh) Shape::KeepHullCorners(mesh.Shared(), std::move(corners));
}

Shape MeshCollider::MakeShape(Vec3 scale, bool movable) const {
    // Without a mesh, or with too few vertices for one triangle, the shape is empty. Indices are
    // checked only for triangles, as the hull is asked for without that test.
    if (!mesh || mesh->vertices.size() < 3) return {};
    if (convex || movable || IsTrigger()) return Shape::Hull(mesh.Shared(), scale);
    return mesh->indices.size() < 3 ? Shape{} : Shape::Triangles(mesh.Shared(), scale);
}

}  // namespace engine
