/*
 * Checks the shell's UI parts on small objects spawned from script text: button groups and their
 * selection, sliding elements and pop-ups, controller hints and slider labels. Groups hand their
 * buttons to a shared SelectableButtonManager when they open and take them back when they close.
 * The animation tests step time with Seconds and set the time scale, since a slide needs running
 * time while a paused game jumps to the end.
 */
#include "game/shell/ui/controller_manager.h"
#include "game/shell/ui/selectable_panels.h"
#include "game/shell/ui/ui_animation.h"
#include "game/shell/ui/ui_helpers.h"
#include "support/world_test.h"

namespace {

using namespace game;
using ShellUI = WorldTest;

TEST_F(ShellUI, AGroupGathersItsRowsOnlyWhenItListsNoneOrTwo) {
    const auto manager =
        Spawn(R"(object "M" { SelectableButtonManager {} })").GetComponent<SelectableButtonManager>();
    // With none listed, the group gathers A, B and C and switches Language off. With one listed it
    // takes just that one and leaves Language alone. With two it gathers as well and keeps the
    // listed ones, so A and B count twice: 2 + 3 = 5.
    const std::pair<const char*, size_t> cases[] = {{"", 3}, {R"(ref "A")", 1}, {R"(ref "A", ref "B")", 5}};
    for (const auto& [listed, reachable] : cases) {
        Object& group =
            Spawn(fmt::format(R"(object "G" {{ SelectableButtonGroup {{ SelectableButtonList = {{ {} }} }},
            each({{ "A", "Language", "B", "C" }}, function(name) return object(name) {{ SelectableButton {{}} }} end) }})",
                              listed));
        group.GetComponent<SelectableButtonGroup>()->Open();
        EXPECT_EQ(manager->SelectableButtonList.size(), reachable) << listed;
        EXPECT_EQ(group.Find("Language")->IsActive(), reachable == 1);
        // Switching the group off must withdraw its buttons, or they would be counted in the next
        // case.
        group.SetActive(false);
        EXPECT_FALSE(SelectableButtonManager::ExistButtons());
    }
}

TEST_F(ShellUI, APanelOpenedOverAnotherHasTheOnlyMarkAndGivesItBack) {
    const auto manager =
        Spawn(R"(object "M" { SelectableButtonManager {} })").GetComponent<SelectableButtonManager>();
    // The panel's name also starts its rows' names, as in Pause1 and Pause2, so a name alone tells
    // whose row is marked. All marks start hidden.
    const auto panel = [&](const char* name) {
        return Spawn(fmt::format(R"(object "{0}" {{ SelectableButtonGroup {{}},
            each({{ "1", "2" }}, function(n) return object("{0}" .. n) {{ SelectableButton {{
              selectedMark = ref "Mark" }}, object "Mark" {{ active = false }} }} end) }})",
                                 name))
            .GetComponent<SelectableButtonGroup>();
    };
    // Names every marked button in the manager's current list. Two marks would give two names, so
    // comparing with "Pause1 " also proves that there is no other.
    const auto marked = [&] {
        std::string names;
        for (const auto& button : manager->SelectableButtonList) {
            if (button->Owner().Find("Mark")->IsActive()) names += button->Owner().Name() + " ";
        }
        return names;
    };
    const auto modes = panel("Mode");
    modes->Open();
    SelectableButtonManager::Change(1);
    const auto pause = panel("Pause");
    pause->Open();
    EXPECT_EQ(marked(), "Pause1 ");
    EXPECT_EQ(manager->CurrentSelectedButton()->Owner().Name(), "Pause1");
    pause->Close();
    EXPECT_EQ(marked(), "Mode1 ");
    EXPECT_EQ(manager->CurrentSelectedButton()->Owner().Name(), "Mode1");
}

TEST_F(ShellUI, AnElementSlidesWhileTheGameRunsAndJumpsWhileItIsPaused) {
    Object& element = Spawn(R"(object "E" { at = { 5, 0, 0 }, active = false,
        UIAnimation { move = { 0, 100, 0 }, scaleChange = true } })");
    const auto animation = element.GetComponent<UIAnimation>();
    animation->SetActive(true);
    // Showing starts at the offset of move, 100 above the resting place, and slides back to it in
    // less than 0.4 seconds.
    EXPECT_EQ(element.LocalPosition(), Vec3(5, 100, 0));
    Seconds(0.4f);
    EXPECT_EQ(element.LocalPosition(), Vec3(5, 0, 0));

    animation->SetActive(false);
    Seconds(0.2f);
    // This request comes 0.2 seconds into the slide out. The element is gone 0.15 seconds later,
    // which would be too soon if the slide had begun again.
    animation->SetActive(false);
    EXPECT_TRUE(element.IsActive());
    Seconds(0.15f);
    EXPECT_FALSE(element.IsActive()) << "a second request does not start the slide again";

    // With time stopped a slide could not advance, so showing and hiding must take full effect
    // within the call. No frame runs between the calls and their checks.
    Time::SetScale(0);
    animation->SetActive(true);
    EXPECT_EQ(element.LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(element.LocalScale(), kOne);
    animation->SetActive(false);
    EXPECT_FALSE(element.IsActive());
}

TEST_F(ShellUI, AnElementShownWhileItSlidesOutEndsShown) {
    for (const float paused : {1.0f, 0.0f}) {
        Object& element = Spawn(R"(object "E" { UIAnimation { move = { 0, 100, 0 }, scaleChange = true } })");
        const auto animation = element.GetComponent<UIAnimation>();
        // The slide out is still under way when the element is shown again, once with time running
        // and once with it stopped. If its ending were not cancelled, it would hide the element
        // later.
        animation->SetActive(false);
        Seconds(0.1f);
        Time::SetScale(paused);
        animation->SetActive(true);
        // Time runs again in both cases, so that a leftover slide would have the chance to do its
        // damage before the checks.
        Time::SetScale(1);
        Seconds(0.5f);
        EXPECT_TRUE(element.IsActive()) << paused;
        EXPECT_EQ(element.LocalPosition(), kZero) << paused;
        EXPECT_EQ(element.LocalScale(), kOne) << paused;
    }
}

// The pop-up keeps the same rule: half a second is long enough for the interrupted closing to end,
// and it must not hide or move the pop-up any more.
TEST_F(ShellUI, APopUpThatIsShownWhileClosingStays) {
    Object& popup = Spawn(R"(object "P" { UIAnimationPopup { move = { 0, 100, 0 } } })");
    popup.GetComponent<UIAnimationPopup>()->SetActive(false);
    Seconds(0.1f);
    popup.GetComponent<UIAnimationPopup>()->SetActive(true);
    Seconds(0.5f);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(popup.LocalPosition(), kZero);
}

TEST_F(ShellUI, AShortHintSetComplainsAndShowsNothingForTheMissingFamily) {
    Spawn(R"(object "M" { ControllerManager {} })");
    // Three hints are fewer than the component wants. It reports that once it runs, yet still
    // shows the first one.
    Object& hints = Spawn(R"(object "H" { ControllerTypeUGUI { UGUIs = { ref "A", ref "B", ref "C" } },
        object "A" {}, object "B" {}, object "C" {} })");
    Frames();
    ExpectError("エラー　ControllerTypeUGUI");
    EXPECT_EQ(hints.Subtree(Search::ActiveOnly).back()->Name(), "A");
    ControllerManager::Instance()->ChangeCTRL(CTRLType::KEYBOARD);
    EXPECT_FALSE(Logged("ChangeCTRL"));
    ControllerManager::Instance()->ChangeCTRL(CTRLType::Switch);
    // The subtree counts H itself, so a size of 1 means that no hint is active. Switch is the
    // family without one, and no other hint stands in for it.
    EXPECT_EQ(hints.Subtree(Search::ActiveOnly).size(), 1u);
}

TEST_F(ShellUI, ASlidersValueIsShownToTwoPlaces) {
    Object& label = Spawn(R"(object "L" { UIText {}, UISlider { maxValue = 10 }, SliderValueToText {} })");
    // 0.125 is exact in binary and so a true tie between two places; it becomes 0.12 and not 0.13.
    // Trailing zeros are dropped, as 0.7 and 3 show.
    for (const auto& [value, shown] : {std::pair{0.125f, "0.12"}, {0.7f, "0.7"}, {3.0f, "3"}}) {
        label.GetComponent<UISlider>()->SetValue(value);
        label.GetComponent<SliderValueToText>()->SetText(label.GetComponent<UISlider>());
        EXPECT_EQ(label.GetComponent<UIText>()->Text(), shown);
    }
}

}  // namespace
