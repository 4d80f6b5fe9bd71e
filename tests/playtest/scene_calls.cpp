// Looking at the scene, and setting the stage.

#include "engine/content/prefab.h"
#include "engine/content/scenes.h"
#include "engine/content/type_registry.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

// An unknown type name throws, so a misspelt one fails the script instead of looking like a scene
// without such components.
Table ActiveComponents(const std::string& typeName) {
    const TypeInfo* type = FindType(typeName);
    if (!type) throw std::runtime_error("unknown component \"" + typeName + "\"");
    Table found;
    for (const Component* component : FindComponents(type->ComponentTest())) {
        found.items.emplace_back(component->GetHandle());
    }
    return found;
}

// The position falls back to kZero when it is left out, while the rotation is taken from the
// prefab.
Value Spawn(const Arguments& given) {
    const Prefab prefab = Prefab::Load(given.Get<std::string>(0));
    if (!prefab) throw std::runtime_error("unknown resource " + given[0].Summary());
    return Instantiate(prefab, given.Get<Vec3>(1, kZero), prefab.Rotation()).GetHandle();
}

// Everything here goes through the playthrough's own Define, so each call needs a running game.
const CallFamily kCalls([](Playthrough& run) {
    run.Define("scene", [](const Arguments&) { return Scenes::ActiveName(); });
    run.Define("find", [](const Arguments& given) {
        const Table found = ActiveComponents(given.Get<std::string>(0));
        // No match gives nil rather than an error, so a script can use the result as a condition
        // to wait on.
        return found.items.empty() ? Value() : found.items.front();
    });
    run.Define("all", [](const Arguments& given) { return ActiveComponents(given.Get<std::string>(0)); });
    run.Define("named",
               [](const Arguments& given) { return FindObject(given.Get<std::string>(0)).GetHandle(); });
    run.Define("spawn", Spawn);

    // Asks only whether the argument is nil, so a call with no argument gives false as well.
    run.Define("alive", [](const Arguments& given) { return !given[0].IsNil(); });
    run.Define("destroy", [](const Arguments& given) {
        // An argument that cannot be read as an object throws before anything is destroyed.
        Destroy(given.Get<Ref<Object>>(0));
        return Value();
    });
    run.Define("time_scale", [](const Arguments&) { return Time::Scale(); });
    run.Define("fixed_step", [](const Arguments& given) {
        // Without an argument the step is set to its present value, so the same call also serves
        // to read it.
        Time::SetFixedStep(given.Get<float>(0, Time::FixedStep()));
        return Time::FixedStep();
    });
});

}  // namespace
}  // namespace playtest
