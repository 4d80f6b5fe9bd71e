/*
 * Turns blueprints into live but held objects in passes over the whole set. Make creates the
 * objects and their components, listing each component with its part in `made`; Fill then reads
 * the settings into fields, and Finish checks required fields and runs the after-load steps. The
 * lists point into the blueprints, which must stay in place until Build returns. WantAssets walks
 * the same settings beforehand, so that Fill can find its assets ready in the cache.
 */
#include <algorithm>

#include "engine/content/asset_codec.h"
#include "engine/content/blueprint.h"
#include "engine/core/component.h"

namespace engine {
namespace {

/// Makes all the objects and components first, so that any field can refer to any of them.
class Builder {
public:
    std::vector<Object*> Build(std::span<const Blueprint> blueprints, Ref<Object> parent,
                               Completeness completeness) {
        for (const Blueprint& blueprint : blueprints) tops.push_back(&Make(blueprint, parent));
        for (const Made& entry : made) Fill(entry);
        // A piece skips both the check for required fields and the after-load steps.
        if (completeness == Completeness::Whole) {
            for (const Made& entry : made) Finish(entry);
        }
        // Only the objects below the tops are released; the tops go back to the caller still held.
        Object::Release(inner);
        return tops;
    }

private:
    struct Made {
        Component* component;
        const Blueprint::Part* part;
    };

    Object& Make(const Blueprint& blueprint, Ref<Object> parent) {
        Object& object = Object::CreateHeld(blueprint.name, parent);
        object.SetTag(blueprint.tag);
        object.SetLayer(blueprint.layer);
        object.SetActive(blueprint.active);
        object.SetLocalPose(blueprint.position, blueprint.rotation);
        object.SetLocalScale(blueprint.scale);
        for (const Blueprint::Part& part : blueprint.parts) {
            std::unique_ptr<Component> component(static_cast<Component*>(part.type->Create().release()));
            made.push_back({&object.Attach(std::move(component)), &part});
        }
        // A child is listed after its own descendants: for A holding B holding C, `inner` is C,
        // then B.
        for (const Blueprint& child : blueprint.children) inner.push_back(&Make(child, object));
        return object;
    }

    void Fill(const Made& entry) const {
        Object& object = entry.component->Owner();
        for (const Blueprint::Setting& setting : entry.part->settings) {
            Object* fileRoot = &object;
            // Depth counts from the top of the file that wrote the setting. One that came with a
            // nested prefab thus ends at that prefab's top object, not at the outer file's.
            // Settings on a scene's root have depth 1, so the walk ends at the parent given to
            // Build, which may be none.
            for (int level = 0; level < setting.depth; ++level) fileRoot = fileRoot->Parent().Get();
            Reader reader(*setting.place);
            reader.anchor = {&object, fileRoot, tops};
            // The steps are named so that they last until Read has returned; they put the
            // component and field into its error messages.
            const Reader::Step type(reader, entry.part->type->Name());
            const Reader::Step field(reader, setting.field->name);
            setting.field->Read(static_cast<Entity*>(entry.component), setting.value, reader);
        }
    }

    static void Finish(const Made& entry) {
        const Description& members = entry.part->type->Members();
        Reader reader(*entry.part->place);
        const Reader::Step type(reader, entry.part->type->Name());
        for (const auto& field : members.fields) {
            const auto gives = [&](const Blueprint::Setting& setting) {
                return setting.field == field.get();
            };
            // Looks only at whether a setting was written: one whose value failed to read still
            // counts, and is not reported twice.
            if (field->required && std::ranges::none_of(entry.part->settings, gives)) {
                reader.Error("\"{}\" is required", field->name);
            }
        }
        for (const auto& step : members.afterLoad) {
            entry.component->Guard([&] { step(static_cast<Entity*>(entry.component), reader); });
        }
    }

    std::vector<Object*> tops;
    std::vector<Object*> inner;
    std::vector<Made> made;
};

void WantAssets(const Blueprint& blueprint, AssetsAhead& ahead) {
    for (const Blueprint::Part& part : blueprint.parts) {
        for (const Blueprint::Setting& setting : part.settings) {
            if (!setting.field->madeAhead) continue;
            // Want calls this only when it queues an inline asset, so the place is not built for
            // the others. It gives the same steps as Fill.
            ahead.Want(*setting.field->madeAhead, setting.value, [&] {
                Reader reader(*setting.place);
                const Reader::Step type(reader, part.type->Name());
                const Reader::Step field(reader, setting.field->name);
                return reader.Where();
            });
        }
    }
    for (const Blueprint& child : blueprint.children) WantAssets(child, ahead);
}

}  // namespace

void MakeAssetsAhead(std::span<const Blueprint> blueprints) {
    AssetsAhead ahead;
    for (const Blueprint& blueprint : blueprints) WantAssets(blueprint, ahead);
    ahead.Make();
}

std::vector<Object*> BuildHeld(std::span<const Blueprint> blueprints, Ref<Object> parent,
                               Completeness completeness) {
    // A new Builder each time, since its lists must hold one build only.
    return Builder().Build(blueprints, parent, completeness);
}

}  // namespace engine
