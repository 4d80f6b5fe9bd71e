/*
 * Moves a plate down or up when an accepted collider enters or leaves its trigger. `Press` picks
 * the direction and starts a tween, and the end of a downward one leads through `OnDown` to the
 * event. The two direction flags keep repeated touches from restarting a travel.
 */
#include "game/city/zones/switch.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/transform_extension.h"

namespace game {

REGISTER_TYPE(SwitchKey);
REGISTER_TYPE(Switch);

void SwitchKey::Describe(Fields<SwitchKey>& f) {
    f.Required("KeyType", &SwitchKey::KeyType);
}

void Switch::Describe(Fields<Switch>& f) {
    f.Field("Z_Normal", &Switch::Z_Normal);
    f.Required("Z_Pressd", &Switch::Z_Pressd);
    f.Field("duration", &Switch::duration);
    f.Field("keyType", &Switch::keyType);
    f.Field("pressedEvent", &Switch::pressedEvent);
    f.Field("IsEnabled", &Switch::IsEnabled);
    f.Field("IsOnceOK", &Switch::IsOnceOK);
    f.Watch("IsPressed", &Switch::IsPressed);
    f.Watch("IsNotPressed", &Switch::IsNotPressed);
    f.Action("Press", &Switch::Press);
}

// Whatever the height: one that has only just been let go, or only just been touched, has not moved yet.
void Switch::OnTriggerEnter(Collider& other) {
    if (Accepts(other)) Press(true);
}

void Switch::OnTriggerExit(Collider& other) {
    if (Accepts(other) && !IsOnceOK) Press(false);
}

bool Switch::IsAt(float height) const {
    // Compared with a tolerance, since a tweened height need not be the exact float.
    return std::abs(Owner().LocalPosition().y - height) < 1e-5f;
}

bool Switch::Accepts(const Collider& other) const {
    const Ref<SwitchKey> key = other.GetComponent<SwitchKey>();
    return keyType == SwitchKeyType::Other || (key && key->KeyType == keyType);
}

void Switch::Press(bool down) {
    // The flags hold the last direction taken and stay set after arrival, so a second body on a
    // lowered plate starts nothing. Both are false at first, when either direction is accepted.
    if (!IsEnabled || (down ? isPressing : isReturning)) return;
    isPressing = down;
    isReturning = !down;
    MoveTo(down ? Z_Pressd : Z_Normal);
    if (!down) return;
    SoundManager::PlaySound(Sfx::SwitchDown);
    travel.OnComplete(*this, [this] { OnDown(); });
}

void Switch::MoveTo(float height) {
    // The old travel is stopped first, or two tweens would pull the plate towards different
    // heights.
    travel.Kill();
    travel = Tween::LocalMoveY(Owner(), height, duration).SetEase(Ease::InOutQuad);
}

void Switch::OnDown() {
    constexpr float kPause = 0.5f;
    SoundManager::PlaySound(Sfx::SwitchDone);
    After(kPause, [this] { pressedEvent.Invoke(); });
}

void Switch::AlreadyPressed() {
    // The flags are set as after a real press, so that a later touch does not play the sound or
    // fire the event.
    travel.Kill();
    isPressing = true;
    isReturning = false;
    TransformExtension::SetLocalPositionY(Owner(), Z_Pressd);
}

}  // namespace game
