/*
 * Declares the manager that owns the Othello scene's phases, panels and texts. It builds on the
 * paged description of MiniGameFlow, and the board drives its public text methods during a battle.
 */
#pragma once

#include "game/sidescenes/minigames/mini_game_flow.h"

namespace engine {
class UIText;
struct AudioClip;
}  // namespace engine

namespace game {

class Othello;

NAMED_ENUM(OthelloPhase, Discription, ChooseMode, Battle, Result);

/// The Othello scene's flow and its texts.
class OthelloManager : public MiniGameFlow<OthelloManager> {
public:
    using Phase = OthelloPhase;

    static void Describe(Fields<OthelloManager>& f);

    // Called by DiscriptionChange when the reader turns on from the last page.
    void CloseDiscription() override;
    /// Takes effect in the next frame, so that the press is not also a move.
    void ChooseMode(bool single) { choosedIndex = single ? 0 : 1; }
    static void RetryButton();
    static void QuitButton();
    // Closes the pause menu as well as the three panels.
    void AllPanelOff();

    void TurnTextUpdate(Object& text);
    void TurnTextClear();
    void CantPutTextClear();
    void CountStonesTextUpdate(int black, int white);
    void GoResult(Object& text);

    Ref<Object> TextObj_YouTurn, TextObj_CowTurn, TextObj_Player1Turn, TextObj_Player2Turn;
    Ref<Object> TextObj_CantPutBlack, TextObj_CantPutWhite;
    Ref<Object> TextObj_YouWin, TextObj_CowWin, TextObj_Player1Win, TextObj_Player2Win, TextObj_Draw;

private:
    void Start() override;
    void Update() override;
    void BeginBattle();
    void UpdateBattle();

    Ref<SelectableButtonParent> BattleChoiceObject, ResultObject;
    Ref<UIText> blackCount, whiteCount;
    Asset<AudioClip> BGM;
    Ref<Othello> othello;

    Phase currentPhase = Phase::Discription;
    // Starts true, so the first frame of a battle is not skipped as if a menu had just closed.
    bool isMenuClosed = true;
    // -1 until a choice is made, then 0 for the cow or 1 for two players.
    int choosedIndex = -1;
};

}  // namespace game
