#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class Othello;
class OthelloCell;

/// The cursor over the board. It counts across and down the screen, so its (x, y) is over the board's (y, x).
class OthelloSelect : public UpdateFromEx {
public:
    static void Describe(Fields<OthelloSelect>& f);

    /// Wraps around the edges.
    void Move(int x, int y);
    void MoveFromCurrentPosition(int dx, int dy) { Move(currentPosition.x + dx, currentPosition.y + dy); }
    void Click();
    void Update_Select();

private:
    void Start() override;
    void FollowStick();
    static Ref<OthelloCell> CellUnderPointer();

    Ref<Othello> othello;
    int maxCell = 6;

    bool canInput = true;  // false until the stick has come back to rest
    Vec2Int currentPosition;
    Vec3 startPos;
};

}  // namespace game
