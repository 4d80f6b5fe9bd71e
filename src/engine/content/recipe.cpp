/*
 * Checks a class and its fields when they are read, then makes new instances from the kept
 * description on demand.
 */
#include "engine/content/recipe.h"

#include "engine/content/type_registry.h"
#include "engine/core/object.h"

namespace engine {

void AnyRecipe::Read(const Value& value, Reader& reader, bool (*fits)(const Entity&)) {
    const Table& table = value.AsTable();
    if (!reader.Expect(table.kind == "component", "a class with its fields", value)) return;
    const TypeInfo* named = FindType(table.name);
    const std::unique_ptr<Entity> sample = named ? named->Create() : nullptr;
    if (!sample || !fits(*sample)) return reader.Error("unknown class \"{}\" for this place", table.name);

    type = named;
    fields = value;
    place = reader.Where() + ": " + table.name;
    // The sample takes the fields in a trial that passes over references, since their anchor is
    // given only to MakeEntity.
    Reader trial(place);
    trial.skipsReferences = true;
    type->Members().Read(sample.get(), fields, trial);
}

std::unique_ptr<Entity> AnyRecipe::MakeEntity(Object* anchor) const {
    if (!type) return nullptr;
    std::unique_ptr<Entity> made = type->Create();
    Reader reader(place);
    // The anchor is also the file root, so a path with a leading slash starts there too.
    reader.anchor = {anchor, anchor};
    type->Members().Read(made.get(), fields, reader);
    return made;
}

}  // namespace engine
