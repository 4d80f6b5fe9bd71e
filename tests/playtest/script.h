#pragma once

#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/codec.h"

struct lua_State;

namespace playtest {

using engine::Value;

/// What a script passed to a call. Reading one as the wrong type fails the script.
class Arguments {
public:
    explicit Arguments(std::vector<Value> values) : values(std::move(values)) {}

    /// Nil past the end.
    Value operator[](size_t index) const { return index < values.size() ? values[index] : Value(); }

    template <class T>
    T Get(size_t index) const {
        return Read<T>((*this)[index]);
    }
    template <class T>
    T Get(size_t index, T fallback) const {
        return (*this)[index].IsNil() ? fallback : Get<T>(index);
    }

    template <class T>
    static T Read(const Value& value) {
        engine::Reader reader("script");
        T read = engine::ReadValue<T>(value, reader);
        if (reader.Failed()) throw std::runtime_error("bad argument: " + value.Summary());
        return read;
    }

private:
    std::vector<Value> values;
};

/// The Lua state of a playthrough. Objects and components appear in it with their described members.
class Script {
public:
    /// May throw to fail the script.
    using Call = std::function<Value(const Arguments&)>;

    Script();
    ~Script();
    Script(const Script&) = delete;

    void Define(const char* name, Call call);
    // These throw with Lua's message when the script fails.
    void RunText(const char* source);
    /// The script can `require` from its own folder and from the one above.
    void RunFile(const std::string& path);

private:
    void RunLoaded(int loadStatus);

    lua_State* lua;
    std::list<Call> calls;
};

}  // namespace playtest
