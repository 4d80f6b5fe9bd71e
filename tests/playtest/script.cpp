/*
 * Runs Lua scripts against the engine by carrying values, handles and described members between
 * the two. ValuesFrom turns Lua arguments into engine values, a body computes a result, and Push
 * puts it on the stack; Returning wraps such a body for Lua. An entity is a userdata that holds a
 * handle, and its metatable routes reads, writes and action calls to the description of its type.
 * Script owns the Lua state and the defined calls, whose addresses the Lua closures keep.
 */
#include "playtest/script.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <filesystem>

#include "engine/content/lua_value.h"
#include "engine/content/type_registry.h"
#include "engine/core/type_name.h"

namespace playtest {
namespace {

using namespace engine;

constexpr const char* kEntity = "entity";

// Raises a Lua error unless the value has the entity metatable. The handle may still name
// something destroyed, which is for the caller to check.
Handle HandleAt(lua_State* lua, int index) {
    return *static_cast<Handle*>(luaL_checkudata(lua, index, kEntity));
}

// Converts from `first` to the top of the stack: 1 for a defined call, 2 for an action, which
// leaves out the entity, and 3 for a field write, which leaves out the name too.
std::vector<Value> ValuesFrom(lua_State* lua, int first) {
    LuaConverter converter([](lua_State* state, int index) { return Value(HandleAt(state, index)); });
    std::vector<Value> values;
    for (int i = first; i <= lua_gettop(lua); ++i) values.push_back(converter.Convert(lua, i));
    return values;
}

void Push(lua_State* lua, const Value& value) {
    lua_Integer whole = 0;
    // Asked for at each level, since a nested table leaves its parent on the stack while its items
    // are pushed.
    luaL_checkstack(lua, 3, nullptr);
    if (value.IsFlag()) {
        lua_pushboolean(lua, value.Flag());
    } else if (value.IsNumber()) {
        // Whole numbers go in as integers, so 3 prints as 3 and not 3.0. The conversion truncates,
        // so the comparison is what keeps 2.5 a float.
        const bool isWhole = lua_numbertointeger(value.Number(), &whole) && whole == value.Number();
        isWhole ? lua_pushinteger(lua, whole) : lua_pushnumber(lua, value.Number());
    } else if (value.IsText()) {
        lua_pushlstring(lua, value.Text().data(), value.Text().size());
    } else if (value.IsTable()) {
        lua_newtable(lua);
        for (const Value& item : value.Items()) {
            Push(lua, item);
            // `whole` is still 0 when this branch begins, so the items land at 1, 2, 3, as Lua
            // lists do.
            lua_rawseti(lua, -2, ++whole);
        }
        for (const auto& [name, entry] : value.AsTable().entries) {
            Push(lua, entry);
            lua_setfield(lua, -2, name.c_str());
        }
    } else if (const Entity* entity = value.AsEntity()) {
        new (lua_newuserdatauv(lua, sizeof(Handle), 0)) Handle(entity->GetHandle());
        luaL_setmetatable(lua, kEntity);
    } else {
        // Also reached by a handle for which AsEntity gives null.
        lua_pushnil(lua);
    }
}

/// Makes a Lua function of `Body`, whose exceptions become Lua errors.
template <Value (*Body)(lua_State*)>
int Returning(lua_State* lua) {
    // An exception must not unwind through Lua's own C frames, so it stops here and its text is
    // raised as a Lua error.
    try {
        Push(lua, Body(lua));
        return 1;
    } catch (const std::exception& failure) {
        return luaL_error(lua, "%s", failure.what());
    }
}

// Looks the entity up through its handle each time, so a script that kept a destroyed one gets an
// error and not a dangling reference.
Entity& Self(lua_State* lua) {
    Entity* entity = HandleAt(lua, 1).Get();
    if (!entity) luaL_error(lua, "that object or component has been destroyed");
    // luaL_error does not return.
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
    return *entity;
}

const Description& MembersOf(const Entity& entity) {
    const TypeInfo* type = TypeOf(entity);
    return (type ? type : FindType("Component"))->Members();
}

const FieldInfo& FieldOf(const Entity& entity, const std::string& name) {
    const FieldInfo* field = MembersOf(entity).Field(name);
    if (!field) throw std::runtime_error(TypeName(typeid(entity)) + " has no member \"" + name + "\"");
    return *field;
}

Value CallDefined(lua_State* lua) {
    // The upvalue is the address of a Call in the script's list, put there by Define.
    return (*static_cast<Script::Call*>(lua_touserdata(lua, lua_upvalueindex(1))))(
        Arguments(ValuesFrom(lua, 1)));
}

Value CallAction(lua_State* lua) {
    const std::string name = lua_tostring(lua, lua_upvalueindex(1));
    // Looked up again for the entity at hand, because a script can keep the function and call it
    // on another one. An entity without the action fails as bad arguments do.
    const ActionInfo* action = MembersOf(Self(lua)).Action(name);
    Reader reader("script: " + name);
    Value result = action ? action->Call(&Self(lua), ValuesFrom(lua, 2), reader) : Value();
    if (!action || reader.Failed()) throw std::runtime_error("bad call of " + name);
    return result;
}

Value GetComponent(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 2);
    const TypeInfo* type = FindType(name);
    if (!type) throw std::runtime_error("unknown component \"" + name + "\"");
    // The cast throws std::bad_cast for an entity that is not an Object, and the script sees that
    // as a Lua error.
    const Component* component = type->FindOn(dynamic_cast<Object&>(Self(lua)));
    return component ? Value(component->GetHandle()) : Value();
}

Value ReadField(lua_State* lua) {
    // Write and Read are named from the field's side: Write gives its value out, and Read takes a
    // new one in.
    return FieldOf(Self(lua), luaL_checkstring(lua, 2)).Write(&Self(lua));
}

Value WriteField(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 2);
    Reader reader("script: " + name);
    FieldOf(Self(lua), name).Read(&Self(lua), ValuesFrom(lua, 3).front(), reader);
    if (reader.Failed()) throw std::runtime_error("cannot set " + name);
    return {};
}

Value AreEqual(lua_State* lua) {
    // Each push of an entity makes a new userdata, so without this two references to the same one
    // would compare unequal.
    return HandleAt(lua, 1) == HandleAt(lua, 2);
}

int Index(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    // Tested first, so it hides any member called "get"; actions in turn come before fields.
    if (name == "get") {
        lua_pushcfunction(lua, &Returning<GetComponent>);
    } else if (MembersOf(Self(lua)).Action(name)) {
        // The name is on top of the stack as argument 2, and becomes the upvalue that CallAction
        // reads.
        lua_pushcclosure(lua, &Returning<CallAction>, 1);
    } else {
        return Returning<ReadField>(lua);
    }
    return 1;
}

int AddTraceback(lua_State* lua) {
    // luaL_tolstring copes with an error value that is not a string, and level 1 leaves this
    // handler out of the trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

}  // namespace

Script::Script() : lua(luaL_newstate()) {
    luaL_openlibs(lua);
    const luaL_Reg methods[] = {
        {"__index", &Index}, {"__newindex", &Returning<WriteField>}, {"__eq", &Returning<AreEqual>}, {}};
    luaL_newmetatable(lua, kEntity);
    luaL_setfuncs(lua, methods, 0);
    lua_pop(lua, 1);
}

Script::~Script() {
    // Runs before the list of calls is destroyed, so the closures that point into it go first.
    lua_close(lua);
}

void Script::Define(const char* name, Call call) {
    // A list never moves its elements, so the address stays valid as more calls are added; a
    // vector that grew would leave earlier closures dangling.
    lua_pushlightuserdata(lua, &calls.emplace_back(std::move(call)));
    lua_pushcclosure(lua, &Returning<CallDefined>, 1);
    lua_setglobal(lua, name);
}

void Script::RunText(const char* source) {
    RunLoaded(luaL_loadstring(lua, source));
}

void Script::RunFile(const std::string& path) {
    const std::string folder = std::filesystem::absolute(path).parent_path();
    lua_getglobal(lua, "package");
    // Replaces Lua's search path: /t/levels/one.lua looks in /t/levels and then in /t/levels/..
    // for what it requires.
    lua_pushstring(lua, (folder + "/?.lua;" + folder + "/../?.lua").c_str());
    lua_setfield(lua, -2, "path");
    RunLoaded(luaL_loadfile(lua, path.c_str()));
}

void Script::RunLoaded(int loadStatus) {
    if (loadStatus == LUA_OK) {
        lua_pushcfunction(lua, &AddTraceback);
        // Puts the handler beneath the loaded chunk, where the -2 of the call finds it.
        lua_insert(lua, -2);
        // Success empties the whole stack, including the package table that RunFile leaves there.
        if (lua_pcall(lua, 0, 0, -2) == LUA_OK) return lua_settop(lua, 0);
    }
    throw std::runtime_error(lua_tostring(lua, -1));
}

}  // namespace playtest
