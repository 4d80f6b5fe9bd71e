#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// Apart, so that the test of every move stays small enough to be inlined.
[[gnu::cold, gnu::noinline]] void Refuse(const Object& object, const char* what) {
    LogError("{}: refused a {} that is not finite", object.Path(), what);
}

}  // namespace

void Object::SetLocalPosition(Vec3 value) {
    if (value == localPosition || !Accepts(IsFinite(value), "position")) return;
    localPosition = value;
    Moved();
}

void Object::SetLocalRotation(Quat value) {
    if (value == localRotation || !Accepts(IsFinite(value), "rotation")) return;
    localRotation = glm::normalize(value);
    Moved();
}

void Object::SetLocalScale(Vec3 value) {
    if (value == localScale || !Accepts(IsFinite(value), "scale")) return;
    localScale = value;
    Moved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    const bool shifted = position != localPosition && Accepts(IsFinite(position), "position");
    const bool turned = rotation != localRotation && Accepts(IsFinite(rotation), "rotation");
    if (shifted) localPosition = position;
    if (turned) localRotation = glm::normalize(rotation);
    if (shifted || turned) Moved();
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

// Both are worked out from the parent's placement before either changes, as when they are set in turn.
void Object::SetPose(Vec3 position, Quat rotation) {
    if (!parent) return SetLocalPose(position, rotation);
    SetLocalPose(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    const Vec3 offset = world - Position();
    // Most parents of moving things are plain holders that neither turn nor scale.
    if (axes == glm::mat3(1)) return offset;
    // An object squashed to nothing has no inside; its rotation is the best that can be undone.
    if (std::abs(glm::determinant(axes)) < 1e-18f) return InverseTransformDirection(offset);
    return glm::inverse(axes) * offset;
}

void Object::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Object::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Self) return SetLocalRotation(localRotation * Euler(degrees));
    SetRotation(Euler(degrees) * Rotation());
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Object::Place() const {
    if (parent) parent->Placed();
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent ? AffineProduct(parent->worldMatrix, local) : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldScale = parent ? parent->worldScale * localScale : localScale;
    stale = false;
    toldFrom = kUntold;
}

void Object::Moved() {
    Spread(0);
}

// One walk both marks what is below as stale and tells the watchers, and goes only where either is due.
void Object::Spread(int levels) {
    const bool wasStale = std::exchange(stale, true);
    const bool news = HasNews(levels);
    if (news) TellWatchers(levels);
    if (wasStale && !news) return;
    for (Object* child : children) {
        if (!child->stale || child->HasNews(levels + 1)) child->Spread(levels + 1);
    }
}

void Object::TellWatchers(int levels) {
    const int before = std::exchange(toldFrom, levels);
    for (const Watcher& watcher : watchers) {
        if (levels < watcher.levels && before >= watcher.levels) watcher.component->OnTransformChanged();
    }
}

void Object::NoteWatched(bool near) {
    for (Object* above = this; above && !(above->watchedBelow && (above->watchedNear || !near));
         above = above->parent) {
        above->watchedBelow = true;
        above->watchedNear |= near;
    }
}

bool Object::Accepts(bool finite, const char* what) const {
    if (!finite) [[unlikely]]
        Refuse(*this, what);
    return finite;
}

}  // namespace engine
