/*
 * Moves the cursor over the Othello board by pointer or stick and passes presses on to the board.
 * Nothing here runs the cursor by itself: the manager calls Update_Select during a battle. Every
 * change of place goes through Move, which keeps the grid position and the object's position
 * together.
 */
#include "game/sidescenes/minigames/othello/othello_select.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/input/stick_input_manager.h"
#include "game/shell/ui/controller_manager.h"
#include "game/sidescenes/minigames/othello/othello.h"

namespace game {

REGISTER_TYPE(OthelloSelect);

void OthelloSelect::Describe(Fields<OthelloSelect>& f) {
    f.Required("othello", &OthelloSelect::othello);
    f.Field("maxCell", &OthelloSelect::maxCell);
    f.Watch("currentPosition", &OthelloSelect::currentPosition);
}

void OthelloSelect::Start() {
    // Has to be taken before the first move, since Move measures every place from it.
    startPos = Owner().LocalPosition();
    MoveFromCurrentPosition(4, 2);
}

void OthelloSelect::Move(int x, int y) {
    // Any move, by pointer too, locks the stick until it has come to rest, so a held stick moves
    // one step only.
    canInput = false;
    // Adding maxCell first keeps the remainder from going negative. With 6 cells, a step left from
    // 0 gives (-1 + 6) % 6 = 5, and a step right from 5 gives 12 % 6 = 0.
    currentPosition = (Vec2Int(x, y) + maxCell) % maxCell;
    // Cursor (4, 2) lies 2 cells along the x axis and 4 along z, which is 6 and 12 metres from the
    // start.
    Owner().SetLocalPosition(startPos - Vec3(currentPosition.y, 0, currentPosition.x) * kOthelloCellSize);
}

void OthelloSelect::Click() {
    othello->ClickCell(currentPosition.y, currentPosition.x);
}

void OthelloSelect::Update_Select() {
    // The pointer comes first, since a finger arrives and presses in the same frame.
    const Ref<OthelloCell> pointed = CellUnderPointer();
    if (pointed && (ControllerManager::Instance()->IsMovedMouse() || Input::Mouse(0).pressed))
        Move(pointed->y, pointed->x);
    // Follows the pointer's move, so that a press lands on the square just pointed at.
    if (InputUtility::GetButtonDown_OK(static_cast<bool>(pointed))) Click();
    FollowStick();
}

void OthelloSelect::FollowStick() {
    constexpr float kAtRest = 0.3f;
    const Vec2 stick = glm::abs(InputUtility::ActiveDevice().LeftStick());
    if (stick.x < kAtRest && stick.y < kAtRest) canInput = true;
    if (!canInput) return;
    // The lock is not read again between these tests, so a diagonal push can move the cursor both
    // ways in one frame.
    if (StickInputManager::IsPressed_LeftStick_Right()) MoveFromCurrentPosition(1, 0);
    if (StickInputManager::IsPressed_LeftStick_Left()) MoveFromCurrentPosition(-1, 0);
    if (StickInputManager::IsPressed_LeftStick_Down()) MoveFromCurrentPosition(0, 1);
    if (StickInputManager::IsPressed_LeftStick_Up()) MoveFromCurrentPosition(0, -1);
}

Ref<OthelloCell> OthelloSelect::CellUnderPointer() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    return hit ? hit->object->GetComponent<OthelloCell>() : nullptr;
}

}  // namespace game
