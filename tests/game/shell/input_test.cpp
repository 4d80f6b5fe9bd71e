/*
 * Feeds made-up keys, pads, touches and mouse moves into the input layer and reads them back
 * through named actions, sticks and menu steps. Events wait until Frames runs, so a test sends
 * first, advances next and asserts last. Watch does the advancing and turns an action's state into
 * a string that the tests compare whole.
 */
#include "engine/platform/screen.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/input/stick_input_manager.h"
#include "support/fake_devices.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace InputUtility;

class NamedActions : public WorldTest {
protected:
    NamedActions() { fake::StartDevices(); }

    /// A letter a frame: D went down, H held, U went up, "." at rest.
    std::string Watch(const char* action, int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frames();
            seen += GetButtonDown(action) ? 'D' : GetButtonUp(action) ? 'U' : GetButton(action) ? 'H' : '.';
            // A press must count as held in its own frame; the extra text makes the comparison
            // fail if it does not.
            if (seen.back() == 'D' && !GetButton(action)) seen += "(not held)";
        }
        return seen;
    }
};

TEST_F(NamedActions, AnswerToTheirKeyAndTheirPadControl) {
    const std::array<const char*, 3> cases[] = {
        {"Jump", "Space", "a"}, {"Attack", "R", "righttrigger"}, {"Neck", "E", "leftshoulder"},
        {"Mount", "F", "y"},    {"Menu", "Escape", "start"},     {"Human", "Left Shift", "lefttrigger"}};
    for (const auto& [action, key, control] : cases) {
        SCOPED_TRACE(action);
        fake::Key(key, true);
        EXPECT_EQ(Watch(action, 2), "DH");
        fake::Key(key, false);
        EXPECT_EQ(Watch(action, 2), "U.");
        fake::Pad(control, 1);
        EXPECT_EQ(Watch(action, 2), "DH");
        fake::Pad(control, 0);
        EXPECT_EQ(Watch(action, 2), "U.");
    }
    EXPECT_EQ(InputControlByName("Photo"), nullptr);
    EXPECT_EQ(Watch("No such action", 1), ".");
}

TEST_F(NamedActions, TapsWithinOneFrameAreAllSeen) {
    // Four changes in one frame are dealt out one a frame, so both presses show: D, U, D, U, then
    // rest.
    for (const bool down : {true, false, true, false}) fake::Key("Space", down);
    EXPECT_EQ(Watch("Jump", 5), "DUDU.");
    for (const float value : {1, 0}) fake::Pad("righttrigger", value);
    EXPECT_EQ(Watch("Attack", 3), "DU.");

    fake::MouseButton({10, 20}, 0, true);
    fake::MouseButton({10, 20}, 0, false);
    // The move waits behind the click: the first frame still has the pointer at 10, 20, where the
    // press happened.
    fake::MoveMouse({500, 500});
    EXPECT_EQ(Watch("Attack", 1), "D");
    EXPECT_EQ(Input::Pointers().front().position, Vec2(10, 20));
}

TEST_F(NamedActions, UnpluggingAPadOrLosingFocusLetsGo) {
    fake::Pad("a", 1);
    EXPECT_EQ(Watch("Jump", 2), "DH");
    EXPECT_EQ(Input::Pads().size(), 1u);
    EXPECT_EQ(Input::PromptFor("Jump"), "A");
    Input::Vibrate(1, 0);
    EXPECT_EQ(fake::Rumble(), Vec2(1, 0));
    fake::UnplugPad();
    EXPECT_EQ(Watch("Jump", 2), "U.");
    EXPECT_TRUE(Input::Pads().empty());
    fake::Pad("a", 1);
    fake::Pad("a", 0);
    EXPECT_EQ(Watch("Jump", 3), "DU.");

    fake::Key("Space", true);
    // The press and the loss of focus fall before the same frame, yet the press shows first and
    // the release after it, with no key-up sent.
    fake::Focus(false);
    EXPECT_EQ(Watch("Jump", 3), "DU.");
    EXPECT_EQ(Input::PromptFor("Jump"), "Space");
}

TEST_F(NamedActions, AClaimedClickOrATouchConfirmsButDoesNotAttack) {
    fake::MouseButton({10, 20}, 0, true);
    Frames();
    Input::Claim(kMousePointer);
    EXPECT_TRUE(GetButtonDown_OK(true));
    EXPECT_FALSE(GetButtonDown_OK(false) || GetButtonDown("Attack"));
    EXPECT_EQ(Watch("Attack", 1), ".");
    // The first release ends the claimed press and shows nothing. The claim goes with it, so the
    // second press attacks in the next frame.
    for (const bool down : {false, true, false}) fake::MouseButton({10, 20}, 0, down);
    EXPECT_EQ(Watch("Attack", 4), ".DU.");

    fake::Touch(0, {100, 100});
    EXPECT_EQ(Watch("Attack", 1), ".");
    EXPECT_TRUE(GetButtonDown_OK(true));
    EXPECT_EQ(Input::LastUsed(), InputKind::Touch);
}

TEST_F(NamedActions, TheLeftStickHidesTheKeysOnlyOutsideItsDeadZone) {
    fake::Key("W", true);
    fake::Key("D", true);
    fake::Pad("leftx", -0.1f);
    Frames();
    // A drift of -0.1 does not count, so W and D give a full 1 on both axes; at -1 the stick
    // replaces them altogether, giving y 0 though W is down.
    EXPECT_EQ(LeftStick(), Vec2(1, 1));
    fake::Pad("leftx", -1);
    fake::Pad("righty", -1);
    Frames();
    EXPECT_EQ(LeftStick(), Vec2(-1, 0));
    EXPECT_EQ(RightStick(), Vec2(0, -1));

    fake::Pad("leftx", 0);
    // W and D are still down, but typing takes the keyboard: no movement, and no cancel from
    // Backspace.
    Input::SetTyping(true);
    fake::Key("Backspace", true);
    fake::Text("鹿");
    Frames();
    EXPECT_EQ(LeftStick(), Vec2(0, 0));
    EXPECT_FALSE(GetButtonDown_Cancel());
    EXPECT_EQ(Input::TypedText(), "鹿");
}

TEST_F(NamedActions, ADragTurnsAsFarHoweverFastItIs) {
    const auto drag = [this](int steps, const std::function<void(Vec2)>& moveTo) {
        float turned = 0;
        for (int i = 0; i <= steps; ++i) {
            // 600 divides evenly by 3, 60, 2 and 5, so the whole-number division is exact and the
            // drags all end at 700.
            moveTo({100 + 600 * i / steps, 300});
            Frames();
            // The stick reads as a speed, so it is multiplied by the frame's length to sum the
            // turn.
            turned += RightStick().x * Time::Delta();
        }
        return turned;
    };
    EXPECT_EQ(drag(3, fake::MoveMouse), 0);
    const auto rightDrag = [](Vec2 at) { fake::MouseButton(at, 1, true); };
    const float slow = drag(60, rightDrag);
    // Ends the press, so the next drag starts afresh at 100 instead of jumping back from 700.
    fake::MouseButton({700, 300}, 1, false);
    Frames();
    EXPECT_GT(slow, 0.3f);
    EXPECT_NEAR(drag(2, rightDrag), slow, 1e-4f);
    EXPECT_NEAR(drag(5, [](Vec2 at) { fake::Touch(1, at); }), slow, 0.1f);
}

TEST_F(NamedActions, MenusStepOnceForEachPush) {
    const auto steps = [this] {
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            Frames();
            count += StickInputManager::IsPressed_LeftStick_Left();
            EXPECT_FALSE(StickInputManager::IsPressed_LeftStick_Right());
        }
        return count;
    };
    // The weak -0.4 counts as letting go, so -0.9 is a new push; held for five frames, a push
    // still steps once.
    for (const auto& [push, expected] : {std::pair{-1.0f, 1}, {-0.4f, 0}, {-0.9f, 1}}) {
        fake::Pad("leftx", push);
        EXPECT_EQ(steps(), expected) << push;
    }
    fake::Key("Left", true);
    EXPECT_EQ(steps(), 1);
    // The stick and the Left key are still held; a new source steps all the same.
    fake::Pad("dpleft", 1);
    EXPECT_EQ(steps(), 1);
    EXPECT_FALSE(Logged("false !!"));
}

TEST_F(NamedActions, TheWindowTellsBehavioursOfPauseFocusAndSize) {
    struct Listener : Behaviour {
        void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
        void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
        std::string heard;
    };
    const Listener& listener = Object::Create("Listener").AddComponent<Listener>();
    fake::Minimise(true);
    fake::Minimise(false);
    // A second restore adds no second resume.
    fake::Minimise(false);
    fake::Focus(true);
    fake::Resize({800, 600});
    Frames();
    EXPECT_EQ(listener.heard, "pause blur resume focus ");
    EXPECT_EQ(Service<Screen>().size, Vec2Int(800, 600));
}

}  // namespace
}  // namespace game
