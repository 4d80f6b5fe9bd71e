#include "engine/content/lua_sandbox.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <stdexcept>

#include "engine/content/pose_baker.h"

namespace engine {
namespace {

constexpr const char* kResults = "results";
// A description runs once, at a load, and the largest with all that it requires takes some four million
// steps of the machine; one that runs fifty times as long has gone round a loop that never ends, and
// would hang the game.
constexpr int kStepsBetweenCounts = 10000;
constexpr int64_t kMostSteps = 200'000'000;

void OpenSafeLibraries(lua_State* lua) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) luaL_requiref(lua, library.name, library.func, 1);
    for (const char* name : {"dofile", "loadfile", "load", "collectgarbage"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
    lua_settop(lua, 0);
}

}  // namespace

LuaSandbox::LuaSandbox(SourceReader readSource) : readSource(std::move(readSource)), lua(luaL_newstate()) {
    *static_cast<LuaSandbox**>(lua_getextraspace(lua)) = this;
    lua_sethook(lua, &CountSteps, LUA_MASKCOUNT, kStepsBetweenCounts);
    OpenSafeLibraries(lua);
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, &Require, 1);
    lua_setglobal(lua, "require");
    OpenPoseBaker(lua);
}

LuaSandbox::~LuaSandbox() {
    lua_close(lua);
}

Value LuaSandbox::Run(const std::string& path) {
    steps = 0;
    lua_settop(lua, 0);
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, &Require, 1);
    lua_pushstring(lua, path.c_str());
    if (lua_pcall(lua, 1, 1, 0) != LUA_OK) throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
    return converter.Convert(lua, -1);
}

void LuaSandbox::CountSteps(lua_State* lua, lua_Debug* /*event*/) {
    LuaSandbox& self = **static_cast<LuaSandbox**>(lua_getextraspace(lua));
    self.steps += kStepsBetweenCounts;
    if (self.steps <= kMostSteps) return;
    lua_Debug where{};
    if (lua_getstack(lua, 0, &where) == 0 || lua_getinfo(lua, "Sl", &where) == 0) where.currentline = -1;
    luaL_error(lua, "%s:%d: runs past %d million steps, and may never end", where.short_src,
               where.currentline, static_cast<int>(kMostSteps / 1'000'000));
}

// Lua is built as C++, so its errors unwind this frame properly.
int LuaSandbox::Require(lua_State* lua) {
    const auto& self = *static_cast<LuaSandbox*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string path = luaL_checkstring(lua, 1);
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kResults);
    const int results = lua_gettop(lua);
    if (lua_getfield(lua, results, path.c_str()) != LUA_TNIL) return 1;

    const std::optional<std::string> source = self.readSource(path);
    if (!source) return luaL_error(lua, "unknown resource \"%s\"", path.c_str());
    const std::string chunkName = "@" + path + ".lua";
    if (luaL_loadbufferx(lua, source->data(), source->size(), chunkName.c_str(), "t") != LUA_OK) {
        return lua_error(lua);
    }
    lua_call(lua, 0, 1);
    if (lua_isnil(lua, -1)) return luaL_error(lua, "%s.lua returns nothing", path.c_str());
    lua_pushvalue(lua, -1);
    lua_setfield(lua, results, path.c_str());
    return 1;
}

}  // namespace engine
