/*
 * Maps the creature's world position onto the map canvas and turns the marker by the camera's
 * heading. Start measures the world and canvas rectangles once, and UpdateMe scales from one to
 * the other, so corners moved later go unnoticed.
 */
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A map's marker. It stands where the creature is, and points where the camera looks.
class DeerMapPosition : public UpdateFromEx {
public:
    static void Describe(Fields<DeerMapPosition>& f) {
        f.Required("world00", &DeerMapPosition::world00);
        f.Required("world11", &DeerMapPosition::world11);
        f.Required("canvas00", &DeerMapPosition::canvas00);
        f.Required("canvas11", &DeerMapPosition::canvas11);
    }

    void UpdateMe() override {
        if (!rectTransform) return;
        // With world corners (0, 0) and (200, 100) shown at (10, 10) and (110, 60), a creature at
        // x 50, z 25 lands on (35, 22.5). The world corners must differ on both axes, since each
        // difference is a divisor.
        rectTransform->SetAnchoredPosition(
            (FromAbove(BrambokManager::DPosition()) - w00) / wLength * cLength + c00);
        // Without a main camera the marker keeps its last angle.
        if (const auto camera = Camera::Main())
            Owner().SetLocalEulerAngles({0, 0, -camera->Owner().EulerAngles().y});
    }

private:
    static Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }

    void Start() override {
        w00 = FromAbove(world00->Position());
        c00 = canvas00->AnchoredPosition();
        wLength = FromAbove(world11->Position()) - w00;
        cLength = canvas11->AnchoredPosition() - c00;
        rectTransform = GetComponent<UIRect>();
    }

    // Two corners of the world, and where the map shows them.
    Ref<Object> world00, world11;
    Ref<UIRect> canvas00, canvas11;
    Vec2 w00, c00, wLength, cLength;
    Ref<UIRect> rectTransform;
};

REGISTER_TYPE(DeerMapPosition);

}  // namespace game
