// The members that every object and every component shows to events and scripts.

#include "engine/content/describe.h"

namespace engine {
namespace {

// Each property goes through the object's getter and setter, in loading as in cloning, so whatever
// the setters do applies there too.
void DescribeObject(Description& description) {
    Fields<Object> f(description);
    f.Property("name", &Object::Name, &Object::SetName);
    f.Property("tag", &Object::Tag, &Object::SetTag);
    f.Property("layer", &Object::Layer, &Object::SetLayer);
    f.Property("active", &Object::IsActive, &Object::SetActive);
    f.Property("position", &Object::Position, &Object::SetPosition);
    f.Property("rotation", &Object::Rotation, &Object::SetRotation);
    f.Property("scale", &Object::LocalScale, &Object::SetLocalScale);
    f.Property("localPosition", &Object::LocalPosition, &Object::SetLocalPosition);
    // Watched members have no setter: content that sets one gets an error, and cloning skips them.
    f.Watch("forward", &Object::Forward);
    f.Watch("up", &Object::Up);
    f.Watch("parent", &Object::Parent);
    f.Watch("children", [](Object& object) {
        // Copied into Refs, which have a codec; the list is a snapshot.
        return std::vector<Ref<Object>>(object.Children().begin(), object.Children().end());
    });
    f.Action("SetActive", &Object::SetActive);
}

void DescribeComponent(Description& description) {
    Fields<Component> f(description);
    f.Property("enabled", &Component::Enabled, &Component::SetEnabled);
    f.Watch("object", [](Component& component) { return Ref<Object>(component.Owner()); });
}

// The traits are written out by hand because the describing functions here are free ones, while
// TraitsOf looks for a static Describe in the class. The null stands where TraitsOf puts a
// creator; these two have none.
const TypeInfo kObjectType({typeid(Object), nullptr, &Object::IsA<Object>, &DescribeObject});
const TypeInfo kComponentType({typeid(Component), nullptr, &Object::IsA<Component>, &DescribeComponent});

}  // namespace
}  // namespace engine
