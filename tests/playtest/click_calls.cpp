// Clicking and tapping UI objects, through the same devices as any other press.

#include "engine/ui/rect.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

// The first step of a click only moves the released pointer there, which gives the game a frame to
// see it hover before the press. The functions look up pointer and touch when they run, so those
// may be defined after this text.
constexpr const char* kClick = R"(
function click(target)
  local centre = screen_point(target)
  for _, down in ipairs { false, true, false } do
    pointer(centre.x, centre.y, down)
    frames(1)
  end
end

function finger_tap(target)
  local centre = screen_point(target)
  touch(0, centre.x, centre.y)
  frames(1)
  touch(0)
  frames(1)
end)";

const CallFamily kCalls([](Playthrough& run) {
    run.Define("screen_point", [](const Arguments& given) {
        const auto* object = dynamic_cast<Object*>(given[0].AsEntity());
        if (!object || !object->IsActive()) throw std::runtime_error("expected an active UI object");
        const UIFrame frame = FrameOf(*object);
        // The second argument is a fraction of the bounds: (0, 0) is their minimum corner, and the
        // centre is the default.
        return ToValue(
            frame.ToScreen(frame.bounds.min + frame.bounds.Size() * given.Get<Vec2>(1, Vec2(0.5f))));
    });
    run.script.RunText(kClick);
});

}  // namespace
}  // namespace playtest
