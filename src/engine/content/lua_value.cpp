#include "engine/content/lua_value.h"

#include <lua.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kDeepestTable = 200;
constexpr size_t kLongestReservedList = 1 << 16;

std::string TextAt(lua_State* lua, int index) {
    // From a copy: reading a number as text changes it in place, which would derail lua_next.
    lua_pushvalue(lua, index);
    size_t length = 0;
    const char* characters = lua_tolstring(lua, -1, &length);
    std::string text = characters ? std::string(characters, length) : "?";
    lua_pop(lua, 1);
    return text;
}

void AddEntry(Table& table, std::string name, Value value) {
    if (name == "__kind") {
        table.kind = value.Text();
    } else if (name == "__name") {
        table.name = value.Text();
    } else {
        table.entries.push_back({std::move(name), std::move(value)});
    }
}

}  // namespace

Value LuaConverter::Convert(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return TextAt(lua, index);
        case LUA_TUSERDATA: return readUserdata ? readUserdata(lua, index) : Value();
        case LUA_TTABLE: break;
        default: return {};
    }
    const void* identity = lua_topointer(lua, index);
    if (const auto known = seen.find(identity); known != seen.end()) return known->second;
    const Value table = ConvertTable(lua, lua_absindex(lua, index), depth);
    return seen[identity] = table;
}

Table LuaConverter::ConvertTable(lua_State* lua, int index, int depth) {
    if (depth > kDeepestTable || !lua_checkstack(lua, 4)) throw std::runtime_error("a table contains itself");
    Table table;
    // Sized at once, since a description's lists are kept, and growing them would leave them half empty.
    table.items.reserve(std::min<size_t>(lua_rawlen(lua, index), kLongestReservedList));
    while (lua_rawgeti(lua, index, std::ssize(table.items) + 1) != LUA_TNIL) {
        table.items.push_back(Convert(lua, -1, depth + 1));
        lua_pop(lua, 1);
    }
    // The nil that ended the list is the first key. Whatever follows a hole is kept by name, so that
    // its reader complains about it.
    for (; lua_next(lua, index); lua_pop(lua, 1)) {
        const lua_Integer position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
        if (position >= 1 && position <= std::ssize(table.items)) continue;
        std::string name = TextAt(lua, -2);
        AddEntry(table, std::move(name), Convert(lua, -1, depth + 1));
    }
    std::ranges::sort(table.entries, {}, &Table::Entry::name);
    return table;
}

}  // namespace engine
