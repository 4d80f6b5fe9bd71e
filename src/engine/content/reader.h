#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <vector>

#include "engine/content/value.h"

namespace engine {

class Object;

/// Goes along while a description is read: knows where it has got to, for errors and references.
class Reader {
public:
    /// Where `ref` paths start from.
    struct Anchor {
        Object* object = nullptr;
        Object* fileRoot = nullptr;       // null in a scene
        std::span<Object* const> tops{};  // the outermost objects being made; no path climbs past them
    };

    /// Adds a field's name or an item's position to the errors raised during its life.
    class Step {
    public:
        Step(Reader& reader, std::string_view name) : reader(reader) { reader.trail.push_back({name, 0}); }
        Step(Reader& reader, size_t index) : reader(reader) { reader.trail.push_back({{}, index}); }
        ~Step() { reader.trail.pop_back(); }
        Step(const Step&) = delete;

    private:
        Reader& reader;
    };

    /// `place` opens every error, as in "prefabs/car.lua: Car/Wheel".
    explicit Reader(std::string place) : place(std::move(place)) {}

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Report(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// Reports "expected <what>, got <value>" unless `holds`, and passes `holds` on.
    bool Expect(bool holds, std::string_view what, const Value& value);
    bool Failed() const { return failed; }
    /// The place with the steps taken since.
    std::string Where() const;

    /// Follows a `ref` path. Reports a failure and gives null.
    Object* FindObject(const std::string& path);
    /// The object or, when it names a type, the component that a `ref` stands for.
    Entity* Follow(const Value& reference);

    Anchor anchor;
    /// Set while a description is checked apart from the object that it will be read for.
    bool skipsReferences = false;
    /// Where a reader on another thread keeps its errors, whole, for the content to report later.
    std::vector<std::string>* held = nullptr;

private:
    struct Crumb {
        std::string_view name;
        size_t index = 0;
    };

    void Report(const std::string& text);

    std::string place;
    std::vector<Crumb> trail;
    bool failed = false;
};

}  // namespace engine
