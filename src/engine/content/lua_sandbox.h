#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/content/lua_heap.h"
#include "engine/content/lua_value.h"

struct lua_Debug;

namespace engine {

/// Runs description files, each once, with no way to reach files, the system or binary chunks, and
/// fails one that runs so long that it would never end. Runs on one thread at a time.
class LuaSandbox {
public:
    /// Gives the text of the file with that resource path.
    using SourceReader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit LuaSandbox(SourceReader readSource);
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    /// What the file returns. Throws with Lua's message, which names file and line.
    Value Run(const std::string& path);

private:
    class Alarm;

    static int Require(lua_State* lua);
    /// Fails a description that runs too long.
    static void CountSteps(lua_State* lua, lua_Debug* event);

    SourceReader readSource;
    LuaHeap heap;  // before the state that lives in it
    lua_State* lua;
    LuaConverter converter;
    int64_t steps = 0;  // of the description under way
};

}  // namespace engine
