/*
 * Keeps the registered classes in two maps, by name and by runtime type, which the TypeInfo
 * constructor fills. The maps hold plain pointers to the TypeInfo objects, so each must stay at
 * its address for as long as it can be looked up. Member descriptions are built on first request
 * and then kept.
 */
#include "engine/content/type_registry.h"

#include <map>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::vector<std::string> clashes;
};

// A local static is built on first use, so the registry is ready even for a TypeInfo constructed
// during static initialisation.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo::TypeInfo(const Traits& traits) : traits(traits), name(TypeName(traits.type)) {
    // The first class to take a name keeps it. A later one is noted as a clash and can still be
    // found by its type.
    if (!Types().byName.emplace(name, this).second) Types().clashes.push_back(name);
    Types().byType.emplace(traits.type, this);
}

std::unique_ptr<Entity> TypeInfo::Create() const {
    return std::unique_ptr<Entity>(traits.create ? traits.create() : nullptr);
}

Component* TypeInfo::FindOn(const Object& object) const {
    for (const auto& component : object.Components()) {
        if (IsInstance(*component)) return component.get();
    }
    return nullptr;
}

const Description& TypeInfo::OwnMembers() const {
    if (!own) {
        own.emplace();
        if (traits.describe) traits.describe(*own);
    }
    return *own;
}

// The bases are whichever registered classes a sample turns out to be, so nobody has to list them.
const Description& TypeInfo::Members() const {
    if (all) return *all;
    all = OwnMembers();
    const std::unique_ptr<Entity> sample = Create();
    if (!sample) return *all;
    const TypeInfo* root = FindType("Component");
    for (const auto& [otherName, other] : Types().byName) {
        // Bases join in the order of their names, not of their depth. Component is held back so
        // that its members come last.
        if (other != this && other != root && other->IsInstance(*sample)) all->Include(other->OwnMembers());
    }
    if (root != this && root->IsInstance(*sample)) all->Include(root->OwnMembers());
    return *all;
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeOf(const Entity& entity) {
    const auto found = Types().byType.find(typeid(entity));
    return found == Types().byType.end() ? nullptr : found->second;
}

const std::vector<std::string>& ClashingTypeNames() {
    return Types().clashes;
}

}  // namespace engine
