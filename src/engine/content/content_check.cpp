/*
 * Checks the content by building its scenes and prefabs, discarding each at once, and returning
 * the number of errors that Content has reported. Scenes and named resources are built whole, then
 * every description is tried as a piece, and last come the prefabs in Prefab's own list. The
 * Content and SceneGraph services must exist beforehand.
 */
#include "engine/content/content_check.h"

#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"

namespace engine {
namespace {

void BuildAndDiscard(std::span<const Blueprint> blueprints, Completeness completeness) {
    for (Object* top : BuildHeld(blueprints, nullptr, completeness)) Destroy(*top);
    Service<SceneGraph>().DestroyDoomed();
}

void CheckIfPrefab(const std::string& path, Completeness completeness) {
    // Loading comes before the kind test, so descriptions that are not prefabs are run too and
    // their errors reported.
    const std::string kind = Service<Content>().Load(path).AsTable().kind;
    if (kind != "object" && kind != "prefab") return;
    if (const auto blueprint = PrefabBlueprint(path)) BuildAndDiscard({blueprint.get(), 1}, completeness);
}

// Building one prefab may name more.
void CheckNamedPrefabs() {
    // Size and element are fetched anew on each turn because the list can grow during a build,
    // which rules out held iterators.
    for (size_t next = 0; next < Prefab::AllNamed().size(); ++next) {
        try {
            BuildAndDiscard({&Prefab::AllNamed()[next].GetBlueprint(), 1}, Completeness::Whole);
        } catch (const std::runtime_error& failure) {
            Service<Content>().Report(failure.what());
        }
    }
}

}  // namespace

size_t CheckContent() {
    Content& content = Service<Content>();
    for (const std::string& name : ClashingTypeNames())
        content.Report("the class " + name + " is defined twice");
    for (const auto& [name, path] : content.SceneFiles()) {
        if (const auto scene = SceneBlueprint(path)) BuildAndDiscard(scene->children, Completeness::Whole);
    }
    for (const auto& [name, path] : content.NamedResources()) CheckIfPrefab(path, Completeness::Whole);
    for (const std::string& path : content.AllDescriptions()) CheckIfPrefab(path, Completeness::Piece);
    CheckNamedPrefabs();
    return content.ErrorCount();
}

}  // namespace engine
