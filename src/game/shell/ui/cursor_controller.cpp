/*
 * Moves an on-screen cursor by mouse or left stick and turns it into pointer events for the UI
 * beneath. Each UpdateMe first places the cursor, then offers click, drag or enter to the objects
 * under it until one takes something. The last object entered is remembered so that it can be sent
 * an exit later.
 */
#include "game/shell/ui/cursor_controller.h"

#include "engine/content/describe.h"
#include "engine/platform/screen.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {

REGISTER_TYPE(CursorController);

void CursorController::Describe(Fields<CursorController>& f) {
    f.Field("IsEnable", &CursorController::IsEnable);
    f.Required("canvas", &CursorController::canvas);
}

void CursorController::Start() {
    image = GetComponent<UIImage>();
    cursor = GetComponent<UIRect>();
    Service<Screen>().cursorLocked = false;
    cursor->SetAnchoredPosition({});
    // Starting from the mouse's present place keeps the first update from seeing a move and
    // pulling the cursor off its starting point.
    lastMousePosition = Input::MousePosition();
}

void CursorController::UpdateMe() {
    // A finger points for itself.
    image->SetEnabled(Input::LastUsed() != InputKind::Touch);
    if (!IsEnable || TimeScaleManager::TimeScale() == 0) return;
    UpdatePosition();
    // A lifted finger hovers over nothing, and no exit would ever follow an entry made in its name.
    if (Input::LastUsed() != InputKind::Touch) CheckUI();
}

void CursorController::UpdatePosition() {
    // A stick held fully over for a 0.02 second frame moves the cursor 500 * 0.02 = 10 canvas
    // units.
    moveDelta = InputUtility::ActiveDevice().LeftStick() * speed * Time::Delta();
    const Vec2 mouse = Input::MousePosition();
    if (Approximately(mouse.x, lastMousePosition.x) && Approximately(mouse.y, lastMousePosition.y)) {
        const Vec2 half = FrameOf(*canvas).bounds.Size() * 0.5f;
        // A mouse that moved takes over for the frame; otherwise the stick's step is held within
        // half the canvas each way, so 960 units either side on a canvas 1920 wide.
        cursor->SetAnchoredPosition(glm::clamp(cursor->AnchoredPosition() + moveDelta, -half, half));
        return;
    }
    lastMousePosition = mouse;
    cursor->SetScreenPosition(mouse);
}

void CursorController::CheckUI() {
    ev.delta = moveDelta * FrameOf(*canvas).Scale();
    ev.position = cursor->ScreenPosition();
    const std::vector<Ref<Object>> results = UIEvents::ObjectsAt(ev.position);
    if (!results.empty() && Input::Mouse(0).pressed) SoundManager::PlaySound(Sfx::MenuMove);
    for (const Ref<Object>& element : results) {
        if (OfferTo(element)) return;
    }
}

bool CursorController::OfferTo(const Ref<Object>& element) {
    if (InputUtility::GetButtonDown("Jump") && UIEvents::Offer(element, PointerAction::Click, ev)) {
        SoundManager::PlaySound(Sfx::MenuMove);
        return true;
    }
    if (InputUtility::GetButton("Jump") && UIEvents::Offer(element, PointerAction::Drag, ev)) return true;
    if (element == lastEvObj || !UIEvents::Offer(element, PointerAction::Enter, ev)) return false;
    // The previous object hears its exit only once the new one has accepted the entry, and gets
    // the event stored when it was entered.
    UIEvents::Offer(lastEvObj, PointerAction::Exit, lastEv);
    lastEvObj = element;
    lastEv = ev;
    return true;
}

}  // namespace game
