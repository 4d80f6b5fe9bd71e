#include "game/creature/human/tp_player_input.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/input/input_utility.h"

namespace game {

REGISTER_TYPE(tpPlayerInput);

void tpPlayerInput::Describe(Fields<tpPlayerInput>& f) {
    f.Field("m_Camera", &tpPlayerInput::m_Camera);
}

void tpPlayerInput::Start() {
    if (m_Camera) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        m_Camera = camera->Owner();
    } else {
        LogError("There is no Camera in the scene. Please add a camera!");
    }
}

void tpPlayerInput::FixedUpdateMe() {
    const Vec2 stick = BrambokManager::MoveInput();
    m_HorizontalInput = stick.x;
    m_VerticalInput = stick.y;
    if (m_Camera)
        m_RelativeInput = Normalized(Flat(m_Camera->Forward())) * stick.y + m_Camera->Right() * stick.x;
}

void tpPlayerInput::UpdateMe() {
    if (m_LastTimeReset <= Time::Now()) {
        m_LastTimeReset = Time::Now() + 2 * Time::FixedStep();
        m_ButtonsUp.insert(m_ButtonsDown.begin(), m_ButtonsDown.end());
        m_ButtonsDown.clear();
    }
    std::erase_if(m_ButtonsUp, [](const std::string& name) { return !InputUtility::GetButton(name); });
}

bool tpPlayerInput::GetButtonDown(const std::string& name) {
    if (m_ButtonsDown.contains(name)) return true;
    if (m_ButtonsUp.contains(name) || !InputUtility::GetButton(name)) return false;
    m_ButtonsDown.insert(name);
    return true;
}

}  // namespace game
