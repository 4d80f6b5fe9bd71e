// The title screen's small behaviours.

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/platform/environment.h"
#include "engine/ui/text.h"
#include "game/shell/ui/cursor_controller.h"

namespace game {

/// Pulls the deer's head after the cursor.
class TitleHeadMove : public Behaviour {
public:
    static void Describe(Fields<TitleHeadMove>& f) {
        f.Field("z", &TitleHeadMove::z);
        f.Field("x", &TitleHeadMove::x);
        f.Field("m_speed", &TitleHeadMove::m_speed);
        f.Required("cursor", &TitleHeadMove::cursor);
    }

private:
    void Update() override {
        const Vec2 pointed = cursor->GetComponent<UIRect>()->ScreenPosition();
        const Vec3 target = Camera::Main()->ScreenToWorldPoint({pointed.x + x, pointed.y, z});
        const Vec3 position = Owner().Position();
        m_velocity += (target - position) * m_speed;
        m_velocity *= Time::Delta();
        Owner().SetPosition(position + m_velocity);
    }

    float z = 2;  // metres ahead of the camera
    float x = 0;  // pixels to the right of the cursor
    float m_speed = 5;
    Vec3 m_velocity;
    Ref<CursorController> cursor;
};

class VersionText : public Behaviour {
    void Start() override { GetComponent<UIText>()->SetText("version : " + Service<Environment>().version); }
};

// What the consoles' editions do here has no counterpart in this one.
class XboxGamerTagDisplay : public Behaviour {
    void Start() override { Destroy(Owner()); }
};
class XboxPluginInitializer : public Behaviour {};
class PSEnterButtonIconChanger : public Behaviour {};
class PSPluginInitializer : public Behaviour {};
class NXPluginInitializer : public Behaviour {};
class NXPostProcessDisabler : public Behaviour {};

REGISTER_TYPE(TitleHeadMove);
REGISTER_TYPE(VersionText);
REGISTER_TYPE(XboxGamerTagDisplay);
REGISTER_TYPE(XboxPluginInitializer);
REGISTER_TYPE(PSEnterButtonIconChanger);
REGISTER_TYPE(PSPluginInitializer);
REGISTER_TYPE(NXPluginInitializer);
REGISTER_TYPE(NXPostProcessDisabler);

}  // namespace game
