/*
 * Checks how text is broken and shrunk to fit its room, where anchored rectangles land on screens
 * of different sizes, and which objects lie under the pointer.
 */
#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/text_layout.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using UILayout = WorldTest;

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.lines) {
        lines.emplace_back();
        for (const TextLine::Glyph& glyph : line.glyphs) lines.back() += glyph.code;
    }
    return lines;
}

TEST_F(UILayout, TextBreaksWhereItsScriptAllows) {
    // A width of 32 at size 10 holds three full-width characters. A closing mark may not begin a
    // line, so 三 moves down with its full stop; an opening bracket may not end one, so 「 moves
    // down too. A word with no place to break runs over the width.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"deer ran away", {U"deer", U"ran", U"away"}},
        {"一二三四五", {U"一二三", U"四五"}},
        {"一二三。四", {U"一二", U"三。四"}},
        {"一二「三」", {U"一二", U"「三」"}},
        {"a\n\nb", {U"a", U"", U"b"}},
        {"unbreakable", {U"unbreakable"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LayOutText({.text = text, .room = {32, 500}, .size = 10, .shrink = false})), lines)
            << text;
    }
}

TEST_F(UILayout, TextShrinksOnlyAsFarAsItMust) {
    EXPECT_EQ(LayOutText({.text = "一二三", .room = {100, 20}, .size = 20}).size, 20);
    // Three characters at size 20 need 60, and a width of 45 leaves 15 for each, so the size must
    // land just under or at 15.
    EXPECT_NEAR(LayOutText({.text = "一二三", .room = {45, 20}, .size = 20}).size, 14.6f, 0.4f);
    EXPECT_GT(LayOutText({.text = "一二三", .room = {0, 0}, .size = 20}).size, 0);
}

TEST_F(UILayout, AnAnchoredRectangleKeepsToItsCornerOnAnyScreen) {
    Object& canvas = Spawn(R"(object "Canvas" { Canvas {}, object "Corner" {
        at = { -10, -20, 0 }, UIRect { size = { 100, 50 }, anchorMin = 1, anchorMax = 1, pivot = 1 } } })");
    for (const auto& [size, scale] : {std::pair{Vec2Int(2400, 1080), 1.5f}, {Vec2Int(1024, 768), 0.8f}}) {
        Service<Screen>().size = size;
        const Rect box = FrameOf(*canvas.Child(0)).ScreenBounds();
        // The corner is inset by the scaled offset: on the first screen it is at 2400 - 10 * 1.5 =
        // 2385 and 1080 - 20 * 1.5 = 1050.
        EXPECT_LT(Length(box.max - (Vec2(size) - Vec2(10, 20) * scale)), 0.01f);
        EXPECT_LT(Length(box.Size() - Vec2(100, 50) * scale), 0.01f);

        canvas.Child(0)->GetComponent<UIRect>()->SetScreenPosition({300, 200});
        EXPECT_LT(Length(FrameOf(*canvas.Child(0)).ScreenBounds().max - Vec2(300, 200)), 0.01f);
        // Puts back the offset that the screen position replaced, as the next screen size is
        // checked against it.
        canvas.Child(0)->SetLocalPosition({-10, -20, 0});
    }
}

TEST_F(UILayout, ThePointerMeetsTheFrontCanvasUnlessItsGroupLetsItThrough) {
    Object& front =
        Spawn(R"(object "Front" { Canvas { order = 2 }, CanvasGroup {}, UIImage { blocksPointer = true } })");
    Object& back = Spawn(R"(object "Back" { Canvas { order = 1 }, UIImage { blocksPointer = true } })");
    EXPECT_EQ(UIEvents::ObjectsAt({5, 5}), (std::vector<Ref<Object>>{front, back}));
    // A group that is not shown no longer stops the pointer, so only the canvas behind is found.
    front.GetComponent<CanvasGroup>()->SetShown(false);
    EXPECT_EQ(UIEvents::ObjectsAt({5, 5}), std::vector<Ref<Object>>{back});
}

}  // namespace
