/*
 * Hands out prefabs as handles to cached sources, and turns a prefab or an existing object into a
 * new tree. Load and Read find or make the source, and GetBlueprint fills in its blueprint at
 * first use, so handles to one source share the result. Each Instantiate builds the tree held,
 * through BuildHeld or Cloner, sets a world pose where one applies, and releases the top last.
 */
#include "engine/content/prefab.h"

#include <stdexcept>

#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/type_name.h"

namespace engine {

struct Prefab::Source {
    std::string path;   // for an object written out, the place where that stands
    Value description;  // nil for a file
    std::shared_ptr<const Blueprint> blueprint;
    bool named = false;
};

struct Prefab::Named {
    std::vector<Prefab> prefabs;
};

namespace {

// Copies in two passes: first the objects with blank components, then the components' fields. By
// the second pass `clones` pairs each copied original with its copy, so a field can refer to
// something that comes later in the tree.
class Cloner {
public:
    Object& CloneHeld(Object& original, Ref<Object> parent) {
        // Listed first, since the clone may be going under the original.
        for (Object* object : original.Subtree()) {
            const bool isTop = object == &original;
            // Needs the parent's copy to be in `clones` already, so Subtree must list a parent
            // before its children.
            Object& copy =
                CopyObject(*object, isTop ? parent : static_cast<Object*>(clones[object->Parent().Get()]));
            if (!isTop) inner.push_back(&copy);
        }
        for (Component* component : components) {
            TypeOf(*component)->Members().Copy(clones[component], static_cast<Entity*>(component), clones);
        }
        // The top keeps its hold, so the caller can still place the tree before Wake lets it go.
        Object::Release(inner);
        return static_cast<Object&>(*clones[&original]);
    }

private:
    Object& CopyObject(Object& original, Ref<Object> parent) {
        Object& copy = Object::CreateHeld(original.Name(), parent);
        clones[&original] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.ActiveSelf());
        copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const Ref<Component>& component : original.GetComponents<Component>())
            AddBlank(*component, copy);
        return copy;
    }

    void AddBlank(Component& original, Object& copy) {
        const TypeInfo* type = TypeOf(original);
        // A component without a type is logged and left out: the clone lacks it, and the field
        // pass skips it.
        if (!type)
            return LogError("{}: {} is not registered", original.Owner().Path(), TypeName(typeid(original)));
        std::unique_ptr<Component> blank(static_cast<Component*>(type->Create().release()));
        clones[&original] = &copy.Attach(std::move(blank));
        components.push_back(&original);
    }

    CloneMap clones;
    std::vector<Component*> components;
    std::vector<Object*> inner;
};

Object& BuildHeld(const Prefab& prefab, Ref<Object> parent) {
    return *BuildHeld({&prefab.GetBlueprint(), 1}, parent).front();
}

Object& Wake(Object& held) {
    Object::Release({&held});
    return held;
}

Object& WakeAt(Object& held, Vec3 position, Quat rotation) {
    held.SetPose(position, rotation);
    return Wake(held);
}

}  // namespace

Prefab Prefab::Load(const std::string& path) {
    Content& content = Service<Content>();
    // A reference to the cache's own slot, so filling it stores the source for later loads. For a
    // missing file it stays null, and the prefab comes out empty.
    std::shared_ptr<void>& cached = content.Cached(typeid(Prefab), content.Resolve(path));
    if (!cached && content.Exists(path)) cached = std::make_shared<Source>(Source{path, {}, nullptr});
    return Prefab(std::static_pointer_cast<Source>(cached));
}

Prefab Prefab::Read(const Value& value, Reader& reader) {
    if (value.IsNil() || (value.IsFlag() && !value.Flag())) return {};
    Prefab prefab;
    if (value.IsTable()) {
        const void* address = &value.AsTable();
        // An object written out is keyed by its table's address, so reading the same table again
        // gives the same source.
        std::shared_ptr<void>& cached = Service<Content>().Cached(typeid(Prefab), fmt::format("{}", address));
        if (!cached) cached = std::make_shared<Source>(Source{reader.Where(), value, nullptr});
        prefab.source = std::static_pointer_cast<Source>(cached);
    } else {
        prefab = Load(value.Text());
    }
    if (!prefab) {
        reader.Error("unknown resource {}", value.Summary());
    } else if (!std::exchange(prefab.source->named, true)) {
        Service<Named>().prefabs.push_back(prefab);
    }
    return prefab;
}

std::vector<Prefab> Prefab::AllNamed() {
    return Service<Named>().prefabs;
}

Prefab::Source& Prefab::Require() const {
    if (!source) throw std::runtime_error("used a prefab that is not set");
    return *source;
}

const std::string& Prefab::Path() const {
    return Require().path;
}

const std::string& Prefab::Name() const {
    return GetBlueprint().name;
}

Quat Prefab::Rotation() const {
    return GetBlueprint().rotation;
}

const Blueprint& Prefab::GetBlueprint() const {
    Source& from = Require();
    // A failed read leaves the blueprint null, so a later call tries again.
    if (!from.blueprint) {
        from.blueprint = from.description.IsNil() ? PrefabBlueprint(from.path)
                                                  : InlineBlueprint(from.description, from.path);
    }
    if (!from.blueprint) throw std::runtime_error("cannot read the prefab " + from.path);
    return *from.blueprint;
}

Object& Instantiate(const Prefab& prefab, Ref<Object> parent) {
    return Wake(BuildHeld(prefab, parent));
}

Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent) {
    return WakeAt(BuildHeld(prefab, parent), position, rotation);
}

Object& Instantiate(Object& original, Ref<Object> parent) {
    Object& clone = Cloner().CloneHeld(original, parent);
    // Under a parent the clone keeps the copied local pose. Without one it takes the original's
    // world pose: an original at local (1, 0, 0) under an unturned, unscaled parent at (5, 0, 0)
    // gives a clone at (6, 0, 0).
    return parent ? Wake(clone) : WakeAt(clone, original.Position(), original.Rotation());
}

Object& Instantiate(Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    return WakeAt(Cloner().CloneHeld(original, parent), position, rotation);
}

}  // namespace engine
