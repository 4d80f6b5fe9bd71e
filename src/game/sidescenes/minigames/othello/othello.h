#pragma once

#include "game/game.h"

namespace engine {
class Renderer;
}

namespace game {

class Othello;
class OthelloSelect;

NAMED_ENUM(Stone, Black, White, Empty);
NAMED_ENUM(OthelloMode, Cow, Player);

/// One square. Its own renderer marks a move that black may make, and its first child's one for white.
class OthelloCell : public Behaviour {
public:
    static void Describe(Fields<OthelloCell>& f);

    void Set(Stone value);
    /// `Empty` puts both marks out.
    void FlashFor(Stone player);

    Ref<Othello> othello;
    int x = 0, y = 0;
    Stone stone = Stone::Empty;

private:
    void Awake() override { FlashFor(Stone::Empty); }

    Ref<Object> npc;  // the figure that stands on it
};

/// The board, its rules and the cow that plays white.
class Othello : public Behaviour {
public:
    /// What `Change` answers.
    enum Outcome : int { Swapped = 1, Passed = 2, Finished = 3 };

    static void Describe(Fields<Othello>& f);

    void Init();
    void Init(bool isCow);
    void ClickCell(int x, int y);
    /// Gives how many stones it placed and turned: 0 for a move that is not allowed.
    int PutStone(int x, int y);
    /// Hands the turn over after a move.
    int Change();
    bool CanPut() const;
    /// How many stones a move there would turn.
    int CountStone(int x, int y) const;
    bool Check(int x, int y, Stone stone) const;
    void CountStones();
    void FlashCellsCanPut();
    void ClearFlash();
    void NextTurn();

    Ref<OthelloSelect> OthelloSelectScript;
    Prefab blackPrefab, whitePrefab;

private:
    OthelloCell& At(int x, int y) const { return *board[y * MATRIX_NUM + x]; }
    bool IsCowsTurn() const { return othelloMode == OthelloMode::Cow && player == Stone::White; }
    int CountLine(int x, int y, Vec2Int step) const;
    void Claim(OthelloCell& cell);
    void MakeCells();
    void ShowCantPut() const;
    void Finish() const;
    Routine PlayCow();

    OthelloMode othelloMode = OthelloMode::Cow;
    Ref<Object> CellFolder;
    Ref<Object> cellPrefab;  // stands where the first cell goes
    int MATRIX_NUM = 6;
    Event<> OnPutCow_Black, OnPutCow_White;

    std::vector<Ref<OthelloCell>> board;  // row by row
    Stone player = Stone::Black, rival = Stone::White;
    int white_count = 0, black_count = 0;
};

/// Metres from one cell to the next.
inline constexpr float kOthelloCellSize = 3;

}  // namespace game
