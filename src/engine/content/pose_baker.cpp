#include "engine/content/pose_baker.h"

#include <lauxlib.h>
#include <lua.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The same arithmetic, in the same order, as the Lua poser had, so that a clip bakes to the very numbers it
// always did. Lua's numbers are doubles, and so are these.
namespace engine {
namespace {

using Vec = std::array<double, 3>;
using Quat = std::array<double, 4>;

constexpr Quat kNoTurn{0, 0, 0, 1};
constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kLongestReach = 0.999;  // of a leg
constexpr double kGiveHeight = 0.25;     // leg lengths; a foot lifted this high bears no weight

// Lua's math.min and math.max keep the first argument unless the second beats it.
double Min(double a, double b) {
    return b < a ? b : a;
}
double Max(double a, double b) {
    return a < b ? b : a;
}
double Ease(double t) {
    t = Max(0, Min(1, t));
    return t * t * (3 - 2 * t);
}
double Radians(double degrees) {
    return degrees * (kPi / 180.0);
}
double Degrees(double radians) {
    return radians * (180.0 / kPi);
}

Quat Multiply(const Quat& a, const Quat& b) {
    const auto [ax, ay, az, aw] = a;
    const auto [bx, by, bz, bw] = b;
    return {aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz};
}

Quat Inverse(const Quat& q) {
    return {-q[0], -q[1], -q[2], q[3]};
}

// Degrees; it turns about Z, then X, then Y.
Quat Euler(double x, double y, double z) {
    x = Radians(x) / 2, y = Radians(y) / 2, z = Radians(z) / 2;
    const double sx = std::sin(x), cx = std::cos(x), sy = std::sin(y), cy = std::cos(y), sz = std::sin(z),
                 cz = std::cos(z);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vec Turn(const Quat& q, double x, double y, double z) {
    const double tx = 2 * (q[1] * z - q[2] * y), ty = 2 * (q[2] * x - q[0] * z),
                 tz = 2 * (q[0] * y - q[1] * x);
    return {x + q[3] * tx + q[1] * tz - q[2] * ty, y + q[3] * ty + q[2] * tx - q[0] * tz,
            z + q[3] * tz + q[0] * ty - q[1] * tx};
}

double Corner(double a, double b, double opposite) {
    return std::acos(Max(-1, Min(1, (a * a + b * b - opposite * opposite) / (2 * a * b))));
}

double NumberField(lua_State* lua, int table, const char* name, double otherwise = 0) {
    lua_getfield(lua, table, name);
    const double number = lua_isnil(lua, -1) ? otherwise : luaL_checknumber(lua, -1);
    lua_pop(lua, 1);
    return number;
}

// Up to `count` numbers of the list at `index`; those it lacks are nil, which the poser read as 0 only where
// it said `or 0`, and otherwise as an error.
template <size_t N>
std::array<double, N> Numbers(lua_State* lua, int index, size_t required) {
    std::array<double, N> numbers{};
    for (size_t i = 0; i < N; ++i) {
        const bool nil = lua_geti(lua, index, static_cast<lua_Integer>(i) + 1) == LUA_TNIL;
        if (nil && i < required)
            luaL_error(lua, "a pose needs %d numbers for each bone", static_cast<int>(required));
        numbers[i] = nil ? 0 : luaL_checknumber(lua, -1);
        lua_pop(lua, 1);
    }
    return numbers;
}

struct Leg {
    int tip = 0, lower = 0, upper = 0;
    double first = 0, firstPitch = 0, second = 0, secondPitch = 0, bend = 0, give = 0;
};

struct Rig {
    std::vector<std::string> names;
    std::vector<Vec> at;
    std::vector<int> parent;  // -1 for the root
    std::vector<Leg> legs;
    std::vector<int> legOfBone;  // -1 for a bone that ends no leg
    std::unordered_map<std::string, int> index;
    double leg = 0;
    int pelvis = -1;
};

int BoneIndex(lua_State* lua, const Rig& rig, int nameIndex) {
    const auto found = rig.index.find(luaL_checkstring(lua, nameIndex));
    return found == rig.index.end() ? -1 : found->second;
}

Rig ReadRig(lua_State* lua, int table) {
    Rig rig;
    lua_getfield(lua, table, "bones");
    const int bones = lua_gettop(lua);
    for (lua_Integer i = 1; lua_geti(lua, bones, i) != LUA_TNIL; ++i) {
        lua_getfield(lua, -1, "name");
        rig.index[luaL_checkstring(lua, -1)] = static_cast<int>(rig.names.size());
        rig.names.emplace_back(lua_tostring(lua, -1));
        lua_getfield(lua, -2, "at");
        rig.at.push_back(Numbers<3>(lua, lua_gettop(lua), 3));
        lua_pop(lua, 3);
    }
    lua_pop(lua, 2);
    rig.parent.assign(rig.names.size(), -1);
    rig.legOfBone.assign(rig.names.size(), -1);
    lua_getfield(lua, table, "parent");
    for (size_t i = 0; i < rig.names.size(); ++i) {
        if (lua_getfield(lua, -1, rig.names[i].c_str()) != LUA_TNIL) rig.parent[i] = BoneIndex(lua, rig, -1);
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);

    rig.leg = NumberField(lua, table, "leg");
    lua_getfield(lua, table, "legs");
    for (lua_Integer i = 1; lua_geti(lua, -1, i) != LUA_TNIL; ++i) {
        const int legTable = lua_gettop(lua);
        Leg leg;
        for (auto [field, bone] :
             {std::pair{"tip", &leg.tip}, {"lower", &leg.lower}, {"upper", &leg.upper}}) {
            lua_getfield(lua, legTable, field);
            *bone = BoneIndex(lua, rig, -1);
            lua_pop(lua, 1);
        }
        leg.first = NumberField(lua, legTable, "first");
        leg.firstPitch = NumberField(lua, legTable, "firstPitch");
        leg.second = NumberField(lua, legTable, "second");
        leg.secondPitch = NumberField(lua, legTable, "secondPitch");
        leg.bend = NumberField(lua, legTable, "bend");
        leg.give = NumberField(lua, legTable, "give");
        rig.legOfBone.at(leg.tip) = static_cast<int>(rig.legs.size());
        rig.legs.push_back(leg);
        lua_pop(lua, 1);
    }
    lua_pop(lua, 2);
    if (const auto pelvis = rig.index.find("Pelvis"); pelvis != rig.index.end()) rig.pelvis = pelvis->second;
    return rig;
}

/// One pose, solved: each bone's turn and shift, where the pose gives one.
struct Frame {
    std::vector<std::optional<Quat>> turns;
    std::vector<std::optional<Vec>> shifts;
};

class Solver {
public:
    Solver(const Rig& rig, Frame& frame) : rig(rig), frame(frame), known(rig.names.size()) {}

    // Where a bone of the trunk is in model space, and how it is turned.
    std::pair<Vec, Quat> Place(int bone, const Vec& shift) {
        if (known[bone]) return *known[bone];
        const Vec& at = rig.at[bone];
        const Quat turn = frame.turns[bone].value_or(kNoTurn);
        const int parent = rig.parent[bone];
        if (parent < 0) return {{at[0] + shift[0], at[1] + shift[1], at[2] + shift[2]}, turn};
        const auto [from, facing] = Place(parent, shift);
        const Vec& base = rig.at[parent];
        const auto [x, y, z] = Turn(facing, at[0] - base[0], at[1] - base[1], at[2] - base[2]);
        known[bone] = {{from[0] + x, from[1] + y, from[2] + z}, Multiply(facing, turn)};
        return *known[bone];
    }

    // Sets the leg's three turns. A foot out of reach draws the hip after it, as a shoulder blade slides, so
    // it is always exactly where it was asked to be; that slide is returned. Under weight, the hip of a leg
    // with `give` rides up by that many leg lengths before the joint bends.
    Vec SolveLeg(const Leg& leg, const std::array<double, 5>& foot, const Vec& hip, const Quat& facing) {
        const Vec& home = rig.at[leg.tip];
        const auto [x, y, z] =
            Turn(Inverse(facing), home[0] + foot[0] * rig.leg - hip[0], home[1] + foot[1] * rig.leg - hip[1],
                 home[2] + foot[2] * rig.leg - hip[2]);
        const double distance = std::sqrt(x * x + y * y + z * z);
        const double give = leg.give * rig.leg * (1 - Ease(foot[1] / kGiveHeight));
        const double reach = Min(distance + give, (leg.first + leg.second) * kLongestReach);
        const double down = std::sqrt(x * x + y * y);
        double aim = std::atan2(-z, down), splay = std::atan2(x, std::abs(y));
        if (y > 0) aim = std::atan2(-z, -down), splay = -splay;

        const double upper = aim + leg.bend * Corner(leg.first, reach, leg.second) - leg.firstPitch;
        const double lower = aim - leg.bend * Corner(leg.second, reach, leg.first) - leg.secondPitch;
        frame.turns[leg.upper] = Multiply(Euler(0, 0, Degrees(splay)), Euler(Degrees(upper), 0, 0));
        frame.turns[leg.lower] = Euler(Degrees(lower - upper), 0, 0);
        const Quat shin = Multiply(facing, Multiply(*frame.turns[leg.upper], *frame.turns[leg.lower]));
        frame.turns[leg.tip] = Multiply(Inverse(shin), Euler(foot[3], foot[4], 0));

        const double lacking = 1 - reach / distance;
        return {x * lacking, y * lacking, z * lacking};
    }

private:
    const Rig& rig;
    Frame& frame;
    std::vector<std::optional<std::pair<Vec, Quat>>> known;
};

// The pose on top of the stack, solved.
Frame Solve(lua_State* lua, const Rig& rig) {
    const int pose = lua_gettop(lua);
    luaL_checktype(lua, pose, LUA_TTABLE);
    Frame frame{std::vector<std::optional<Quat>>(rig.names.size()),
                std::vector<std::optional<Vec>>(rig.names.size())};
    Vec move{0, 0, 0};
    std::vector<std::optional<std::array<double, 5>>> feet(rig.legs.size());
    for (lua_pushnil(lua); lua_next(lua, pose); lua_pop(lua, 1)) {
        const int values = lua_gettop(lua);
        if (lua_type(lua, -2) == LUA_TSTRING && std::string(lua_tostring(lua, -2)) == "move") {
            move = Numbers<3>(lua, values, 3);
            continue;
        }
        lua_pushvalue(lua, -2);
        const int bone = BoneIndex(lua, rig, -1);
        if (bone < 0) luaL_error(lua, "a pose names the unknown bone \"%s\"", lua_tostring(lua, -1));
        lua_pop(lua, 1);
        if (const int leg = rig.legOfBone[bone]; leg >= 0) {
            feet[leg] = Numbers<5>(lua, values, 3);
        } else {
            const auto [x, y, z] = Numbers<3>(lua, values, 3);
            frame.turns[bone] = Euler(x, y, z);
        }
    }
    const Vec shift{move[0] * rig.leg, move[1] * rig.leg, move[2] * rig.leg};
    if (rig.pelvis >= 0) frame.shifts[rig.pelvis] = shift;
    Solver solver(rig, frame);
    for (size_t i = 0; i < rig.legs.size(); ++i) {
        const Leg& leg = rig.legs[i];
        const auto [hip, facing] = solver.Place(leg.upper, shift);
        frame.shifts[leg.upper] =
            solver.SolveLeg(leg, feet[i].value_or(std::array<double, 5>{}), hip, facing);
    }
    return frame;
}

// A channel's numbers, one frame's after another's, `width` to a frame. Lua sees a list that it may read and
// change but not lengthen, with its width; the load reads it as a list, without a Lua table of a number each.
struct Channel {
    lua_Integer width = 0, count = 0;

    double* Numbers() { return reinterpret_cast<double*>(this + 1); }
};

constexpr const char* kChannel = "baked channel";

Channel& ChannelAt(lua_State* lua, int index) {
    return *static_cast<Channel*>(luaL_checkudata(lua, index, kChannel));
}

// The place of the channel's number that the key (argument 2) names, or null for any other key.
double* NumberAt(lua_State* lua, Channel& channel) {
    int integer = 0;
    const lua_Integer position = lua_tointegerx(lua, 2, &integer);
    return integer && position >= 1 && position <= channel.count ? channel.Numbers() + position - 1 : nullptr;
}

int ChannelIndex(lua_State* lua) {
    Channel& channel = ChannelAt(lua, 1);
    if (const double* number = NumberAt(lua, channel)) {
        lua_pushnumber(lua, *number);
    } else if (lua_type(lua, 2) == LUA_TSTRING && std::string_view(lua_tostring(lua, 2)) == "width") {
        lua_pushinteger(lua, channel.width);
    } else {
        lua_pushnil(lua);
    }
    return 1;
}

int ChannelNewIndex(lua_State* lua) {
    Channel& channel = ChannelAt(lua, 1);
    double* number = NumberAt(lua, channel);
    if (!number)
        return luaL_error(lua, "a baked channel keeps its %d numbers", static_cast<int>(channel.count));
    *number = luaL_checknumber(lua, 3);
    return 0;
}

int ChannelLength(lua_State* lua) {
    lua_pushinteger(lua, ChannelAt(lua, 1).count);
    return 1;
}

void OpenChannels(lua_State* lua) {
    luaL_newmetatable(lua, kChannel);
    const luaL_Reg methods[] = {
        {"__index", &ChannelIndex}, {"__newindex", &ChannelNewIndex}, {"__len", &ChannelLength}, {}};
    luaL_setfuncs(lua, methods, 0);
    lua_pop(lua, 1);
}

// Each frame's value of one bone, one after another, or nothing when the first frame lacks it.
template <typename Sample, size_t Width>
bool PushChannel(lua_State* lua, const std::vector<Frame>& frames,
                 std::vector<std::optional<Sample>> Frame::*part, int bone, const Sample& rest) {
    if (!((frames[0].*part)[bone])) return false;
    const size_t count = frames.size() * Width;
    auto* channel =
        static_cast<Channel*>(lua_newuserdatauv(lua, sizeof(Channel) + count * sizeof(double), 0));
    *channel = {.width = Width, .count = static_cast<lua_Integer>(count)};
    double* at = channel->Numbers();
    for (const Frame& frame : frames) at = std::ranges::copy((frame.*part)[bone].value_or(rest), at).out;
    luaL_setmetatable(lua, kChannel);
    return true;
}

// bake_poses(rig, count, pose_at): the tracks of a clip whose pose at each phase from 0 to 1, in `count`
// steps, is `pose_at(phase)`.
int BakePoses(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const lua_Integer count = luaL_checkinteger(lua, 2);
    luaL_checktype(lua, 3, LUA_TFUNCTION);
    const Rig rig = ReadRig(lua, 1);

    std::vector<Frame> frames;
    for (lua_Integer i = 0; i <= count; ++i) {
        lua_pushvalue(lua, 3);
        lua_pushnumber(lua, static_cast<double>(i) / static_cast<double>(count));
        lua_call(lua, 1, 1);
        frames.push_back(Solve(lua, rig));
        lua_pop(lua, 1);
    }

    lua_newtable(lua);
    lua_Integer tracks = 0;
    for (size_t bone = 0; bone < rig.names.size(); ++bone) {
        lua_createtable(lua, 1, 2);
        const bool turned = PushChannel<Quat, 4>(lua, frames, &Frame::turns, static_cast<int>(bone), kNoTurn);
        if (turned) lua_setfield(lua, -2, "rotation");
        const bool shifted =
            PushChannel<Vec, 3>(lua, frames, &Frame::shifts, static_cast<int>(bone), Vec{0, 0, 0});
        if (shifted) lua_setfield(lua, -2, "offset");
        if (!turned && !shifted) {
            lua_pop(lua, 1);
            continue;
        }
        lua_pushstring(lua, rig.names[bone].c_str());
        lua_rawseti(lua, -2, 1);
        lua_rawseti(lua, -2, ++tracks);
    }
    return 1;
}

}  // namespace

void OpenPoseBaker(lua_State* lua) {
    OpenChannels(lua);
    lua_register(lua, "bake_poses", &BakePoses);
}

Value ReadBakedChannel(lua_State* lua, int index) {
    auto* channel = static_cast<Channel*>(luaL_testudata(lua, index, kChannel));
    if (!channel) return {};
    Table table;
    table.items.assign(channel->Numbers(), channel->Numbers() + channel->count);
    table.entries.push_back({"width", static_cast<double>(channel->width)});
    return table;
}

}  // namespace engine
