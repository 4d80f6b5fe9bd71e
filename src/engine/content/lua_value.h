#pragma once

#include <functional>
#include <unordered_map>

#include "engine/content/value.h"

struct lua_State;

namespace engine {

/// Turns Lua values into `Value`s. A table met twice is converted once, so keep one of these only
/// while the tables it has seen are alive.
class LuaConverter {
public:
    /// Says what a full userdata stands for. Without it those become nil, as functions always do.
    using UserdataReader = std::function<Value(lua_State*, int index)>;

    explicit LuaConverter(UserdataReader readUserdata = {}) : readUserdata(std::move(readUserdata)) {}

    /// Throws for a table that contains itself.
    Value Convert(lua_State* lua, int index, int depth = 0);

private:
    Table ConvertTable(lua_State* lua, int index, int depth);

    UserdataReader readUserdata;
    std::unordered_map<const void*, Value> seen;
};

}  // namespace engine
