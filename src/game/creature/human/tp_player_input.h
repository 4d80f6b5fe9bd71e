#pragma once

#include <set>

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The player's input as the upright body's abilities read it, from inside physics steps.
class tpPlayerInput : public UpdateFromEx {
public:
    static void Describe(Fields<tpPlayerInput>& f);

    /// The move stick as a direction in the world, seen from the camera.
    Vec3 RelativeInput() const { return m_RelativeInput; }
    float HorizontalInput() const { return m_HorizontalInput; }
    float VerticalInput() const { return m_VerticalInput; }
    /// True for up to two steps from when a held button is first asked about, and not again until released.
    bool GetButtonDown(const std::string& name);
    Object& View() const { return *m_Camera; }

private:
    void Start() override;
    void UpdateMe() override;
    void FixedUpdateMe() override;

    Ref<Object> m_Camera;
    Vec3 m_RelativeInput;
    float m_HorizontalInput = 0;
    float m_VerticalInput = 0;
    std::set<std::string> m_ButtonsDown, m_ButtonsUp;
    float m_LastTimeReset = 0;
};

}  // namespace game
