/*
 * Lets the player pick a colour from a palette image by pointer or by moving cursor. Awake draws
 * the image's sprite into a bitmap, Find looks up the pixel under a screen point, and the
 * CursorPick actions send the last found colour to the edit screen.
 */
#include "engine/content/describe.h"
#include "engine/ui/paint/bitmap.h"
#include "game/sidescenes/character_edit/ui_controller_demo.h"

namespace game {

/// Reads the colour under the cursor from the palette image on its object.
class ColorPicker : public Behaviour, public PointerHandler {
public:
    static void Describe(Fields<ColorPicker>& f) {
        f.Required("mainImage", &ColorPicker::mainImage);
        f.Required("pickerIcon", &ColorPicker::pickerIcon);
        f.Required("colorPreview", &ColorPicker::colorPreview);
        f.Field("active", &ColorPicker::active);
        f.Required("UIControllerDEMO", &ColorPicker::screen);
        f.Field("pressed", &ColorPicker::pressed);
        f.Watch("foundColor", &ColorPicker::foundColor);
        f.Action("CursorPickSkin", &ColorPicker::CursorPickSkin);
        f.Action("CursorPickEye", &ColorPicker::CursorPickEye);
        f.Action("CursorPickHair", &ColorPicker::CursorPickHair);
    }

    bool OnPointer(PointerAction action, const PointerEvent& event) override {
        using enum PointerAction;
        if (!active || (action != Down && action != Drag && action != Click)) return false;
        // The cursor catches up with a mouse or a finger only later in the frame.
        Find(event.position);
        // Find must come first: a listener that runs a CursorPick action reads `foundColor`.
        pressed.Invoke();
        return true;
    }

private:
    static constexpr int kGrid = 256;

    // Alpha is forced to 1 here and in the two below, so a see-through palette pixel still gives
    // an opaque colour.
    void CursorPickSkin() { screen->SetNewSkinColor(foundColor.WithAlpha(1)); }
    void CursorPickEye() { screen->SetNewEyeColor(foundColor.WithAlpha(1)); }
    void CursorPickHair() { screen->SetNewHairColor(foundColor.WithAlpha(1)); }

    void Awake() override { palette = RasteriseSprite(*mainImage->GetSprite(), {kGrid, kGrid}); }

    void Update() override {
        const Vec2 cursor = UIControllerDEMO::CursorPosition();
        // While inactive, the `&&` skips the exchange, so a cursor that moved meanwhile is looked
        // up once the picker is active again.
        if (active && std::exchange(lastCursor, cursor) != cursor) Find(cursor);
    }

    /// A point outside the palette counts as the nearest one on its edge.
    void Find(Vec2 screenPoint) {
        const UIFrame frame = FrameOf(mainImage->Owner());
        const Vec2 share = glm::clamp(frame.ToShare(screenPoint), 0.0f, 1.0f);
        // A share of 1 would give cell 256, so it is held to 255. Shares (0.5, 1) give cell (128,
        // 255), which is pixel 255 * 256 + 128 = 65408.
        const Vec2Int cell = glm::min(Vec2Int(share * static_cast<float>(kGrid)), kGrid - 1);
        const Vec4 pixel = Vec4(palette.pixels.at(cell.y * kGrid + cell.x)) / 255.0f;
        foundColor = {pixel.r, pixel.g, pixel.b, pixel.a};
        // Uses the clamped share, so the icon stays on the palette when the pointer leaves it.
        pickerIcon->SetScreenPosition(frame.ToScreen(frame.bounds.min + share * frame.bounds.Size()));
        colorPreview->SetColor(foundColor);
    }

    Ref<UIImage> mainImage;
    Ref<UIRect> pickerIcon;
    Ref<UIImage> colorPreview;
    bool active = true;
    Ref<UIControllerDEMO> screen;
    Event<> pressed;

    UIBitmap palette;
    Color foundColor;
    Vec2 lastCursor{-1};
};

REGISTER_TYPE(ColorPicker);

}  // namespace game
