/*
 * Follows `ref` paths through the tree of objects and words the errors met while a description is
 * read. Follow asks FindObject for the object, which walks the path from the anchor step by step
 * over a set of candidate places and accepts exactly one result. Errors go through Report, which
 * puts the trail of open steps in front.
 */
#include "engine/content/reader.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Places that a path may have led to so far. Null stands for the level above the tops.
using Places = std::vector<Object*>;

void AddMatches(std::span<Object* const> children, std::string_view name, bool anyDepth, Places& found) {
    for (Object* child : children) {
        if (child->Name() == name) found.push_back(child);
        if (anyDepth) AddMatches(child->Children(), name, true, found);
    }
}

Places TakeStep(const Places& places, std::string_view name, bool anyDepth, std::span<Object* const> tops) {
    if (name == ".") return places;
    Places next;
    for (Object* place : places) {
        if (name != "..") {
            AddMatches(place ? std::span<Object* const>(place->Children()) : tops, name, anyDepth, next);
        } else if (place) {
            // From a top, `..` leads to null, not to the real parent, so the next name is looked
            // up among the tops; a further `..` leads nowhere.
            next.push_back(std::ranges::count(tops, place) ? nullptr : place->Parent().Get());
        }
    }
    return next;
}

// One slash looks among the children, two or more at any depth: `/Body//Wheel` takes the file
// root's child Body, then every Wheel below it.
Places Walk(std::string_view path, const Reader::Anchor& anchor) {
    Places places{path.starts_with('/') ? anchor.fileRoot : anchor.object};
    while (!path.empty()) {
        const size_t slashes = std::min(path.find_first_not_of('/'), path.size());
        path.remove_prefix(slashes);
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(name.size());
        if (!name.empty()) places = TakeStep(places, name, slashes > 1, anchor.tops);
    }
    std::erase(places, nullptr);
    return places;
}

}  // namespace

bool Reader::Expect(bool holds, std::string_view what, const Value& value) {
    if (!holds) Error("expected {}, got {}", what, value.Summary());
    return holds;
}

std::string Reader::Where() const {
    std::string where = place;
    for (const Crumb& crumb : trail) {
        // For the steps `wheels`, item 0 and `radius`, the trail reads `: wheels[1].radius`.
        const char* separator = &crumb == trail.data() ? ": " : ".";
        where += crumb.name.empty() ? fmt::format("[{}]", crumb.index + 1)
                                    : fmt::format("{}{}", separator, crumb.name);
    }
    return where;
}

void Reader::Report(const std::string& text) {
    failed = true;
    std::string line = Where() + ": " + text;
    held ? held->push_back(std::move(line)) : Service<Content>().Report(line);
}

Object* Reader::FindObject(const std::string& path) {
    if (skipsReferences) return nullptr;
    // Without an anchor object every path counts as unknown, even one that starts with a slash.
    const Places found = anchor.object ? Walk(path, anchor) : Places{};
    if (found.size() == 1) return found.front();
    Error("{} reference \"{}\"", found.empty() ? "unknown" : "ambiguous", path);
    return nullptr;
}

Entity* Reader::Follow(const Value& reference) {
    Object* object = FindObject(reference.AsTable().name);
    const std::string& typeName = reference["type"].Text();
    // A null object was already reported, or skipped on purpose, so it adds no second error.
    if (!object || typeName.empty()) return object;
    const TypeInfo* type = FindType(typeName);
    Component* component = type ? type->FindOn(*object) : nullptr;
    if (!component) Error("\"{}\" has no component \"{}\"", reference.AsTable().name, typeName);
    return component;
}

}  // namespace engine
