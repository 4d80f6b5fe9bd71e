// Keys, the mouse, fingers, a pad, and what the system does to a window.

#include "playtest/playthrough.h"
#include "support/fake_devices.h"

namespace playtest {
namespace {

using namespace engine;

// Down and up arrive together; the game sees one in each of the two frames.
constexpr const char* kTap = R"(
function tap(name)
  key(name, true)
  key(name, false)
  frames(2)
end)";

Vec2 PointAt(const Arguments& given, size_t first) {
    return {given.Get<float>(first), given.Get<float>(first + 1)};
}

// Moves the mouse before it sets the button, so that a press lands on the new spot. A missing
// third argument means released, and any name other than "right" means button 0.
void Point(const Arguments& given) {
    const Vec2 position = PointAt(given, 0);
    fake::MoveMouse(position);
    fake::MouseButton(position, given[3].Text() == "right" ? 1 : 0, given.Get<bool>(2, false));
}

void Touch(const Arguments& given) {
    // A finger without a position is lifted.
    if (given[1].IsNil()) return fake::Lift(given.Get<int>(0));
    fake::Touch(given.Get<int>(0), PointAt(given, 1));
}

void Pad(const Arguments& given) {
    // Both branches become a float, so true arrives as 1 and false as 0.
    fake::Pad(given[0].Text(), given[1].IsFlag() ? given[1].Flag() : given.Get<float>(1));
}

const CallFamily kCalls([](Playthrough& run) {
    // Wraps calls that give nothing back. act is a plain function pointer copied into the stored
    // call, so the lambdas passed here cannot capture anything.
    const auto define = [&run](const char* name, void (*act)(const Arguments&)) {
        run.Define(name, [act](const Arguments& given) {
            act(given);
            return Value();
        });
    };
    // Without a second argument the key goes down; releasing it takes another call with false.
    define("key", [](const Arguments& given) { fake::Key(given[0].Text(), given.Get<bool>(1, true)); });
    run.script.RunText(kTap);
    define("type_text", [](const Arguments& given) { fake::Text(given[0].Text()); });
    define("pointer", Point);
    define("wheel", [](const Arguments& given) { fake::Wheel(given.Get<float>(0)); });
    define("touch", Touch);
    define("pad", Pad);
    define("unplug_pad", [](const Arguments&) { fake::UnplugPad(); });
    // Defined without the wrapper because it returns a value.
    run.Define("rumble", [](const Arguments&) { return ToValue(fake::Rumble()); });
    define("focus", [](const Arguments& given) { fake::Focus(given.Get<bool>(0)); });
    define("minimise", [](const Arguments& given) { fake::Minimise(given.Get<bool>(0)); });
    define("resize", [](const Arguments& given) { fake::Resize(PointAt(given, 0)); });
});

}  // namespace
}  // namespace playtest
