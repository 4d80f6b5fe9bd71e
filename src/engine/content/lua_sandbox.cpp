#include "engine/content/lua_sandbox.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/content/pose_baker.h"
#include "engine/core/log.h"

// Which thread a processor alarm wakes; glibc names the field only from 2.38.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace engine {
namespace {

constexpr const char* kResults = "results";
// A description runs once, at a load, and the largest with all that it requires takes some four million
// steps of the machine; one that runs fifty times as long has gone round a loop that never ends, and
// would hang the game.
constexpr int kStepsBetweenCounts = 10000;
constexpr int64_t kMostSteps = 200'000'000;
// Counting the steps makes Lua stop at every one, which cost a tenth of loading a city; so they are counted
// only once a description has kept the processor busy for as long as none that ends ever does.
constexpr time_t kSecondsUncounted = 1;

// The state that the description under way on this thread runs in.
constinit thread_local lua_State* running = nullptr;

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

// An error outside any protected call, which the sandbox never makes.
int Panic(lua_State* lua) {
    const char* message = lua_tostring(lua, -1);
    LogError("Lua: {}", message ? message : "an error that is not text");
    return 0;
}

int AlarmSignal() {
    return SIGRTMIN + 1;
}

}  // namespace

/// Starts counting the steps of the description under way once it has run for `kSecondsUncounted` of this
/// thread's processor time. Without such an alarm they are counted from the start.
class LuaSandbox::Alarm {
public:
    explicit Alarm(lua_State* lua) : before(std::exchange(running, lua)) {
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = AlarmSignal();
        event.sigev_notify_thread_id = gettid();
        const itimerspec after{.it_interval = {}, .it_value = {.tv_sec = kSecondsUncounted, .tv_nsec = 0}};
        made = ListenOnce() && timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer) == 0;
        if (!made || timer_settime(timer, 0, &after, nullptr) != 0) Count(lua);
    }
    ~Alarm() {
        if (made) timer_delete(timer);
        running = before;
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

private:
    static void Count(lua_State* lua) { lua_sethook(lua, &CountSteps, LUA_MASKCOUNT, kStepsBetweenCounts); }
    // Lua lets a signal set its hook while it runs.
    static void Ring(int /*signal*/) {
        if (running) Count(running);
    }
    static bool ListenOnce() {
        static const bool listening = [] {
            struct sigaction action {};
            action.sa_handler = &Ring;
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            return sigaction(AlarmSignal(), &action, nullptr) == 0;
        }();
        return listening;
    }

    lua_State* before;
    timer_t timer{};
    bool made = false;
};

LuaSandbox::LuaSandbox(SourceReader readSource)
    : readSource(std::move(readSource)),
      lua(lua_newstate(&LuaHeap::Allocate, &heap)),
      converter(&ReadBakedChannel) {
    *static_cast<LuaSandbox**>(lua_getextraspace(lua)) = this;
    lua_atpanic(lua, &Panic);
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
    lua_sethook(lua, nullptr, 0, 0);
    const Alarm alarm(lua);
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
