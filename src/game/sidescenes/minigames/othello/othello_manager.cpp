/*
 * Takes the Othello scene through description, choice of mode, battle and result, and shows the
 * texts that the board asks for. Update does only the work of the current phase. The board calls
 * back during the battle to change the turn, the counts and the notices, and its call to GoResult
 * ends the battle. Leaving the result takes a button, which loads a scene.
 */
#include "game/sidescenes/minigames/othello/othello_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/scene_name.h"
#include "game/sidescenes/minigames/othello/othello.h"
#include "game/sidescenes/minigames/othello/othello_select.h"

namespace game {
namespace {

void Hide(std::initializer_list<Ref<Object>> texts) {
    for (const Ref<Object>& text : texts) text->SetActive(false);
}

}  // namespace

REGISTER_TYPE(OthelloManager);

void OthelloManager::Describe(Fields<OthelloManager>& f) {
    DescribePages(f);
    f.Required("BattleChoiceObject", &OthelloManager::BattleChoiceObject);
    f.Required("ResultObject", &OthelloManager::ResultObject);
    f.Required("blackCount", &OthelloManager::blackCount);
    f.Required("whiteCount", &OthelloManager::whiteCount);
    f.Required("BGM", &OthelloManager::BGM);
    f.Required("othello", &OthelloManager::othello);
    f.Required("TextObj_YouTurn", &OthelloManager::TextObj_YouTurn);
    f.Required("TextObj_CowTurn", &OthelloManager::TextObj_CowTurn);
    f.Required("TextObj_Player1Turn", &OthelloManager::TextObj_Player1Turn);
    f.Required("TextObj_Player2Turn", &OthelloManager::TextObj_Player2Turn);
    f.Required("TextObj_CantPutBlack", &OthelloManager::TextObj_CantPutBlack);
    f.Required("TextObj_CantPutWhite", &OthelloManager::TextObj_CantPutWhite);
    f.Required("TextObj_YouWin", &OthelloManager::TextObj_YouWin);
    f.Required("TextObj_CowWin", &OthelloManager::TextObj_CowWin);
    f.Required("TextObj_Player1Win", &OthelloManager::TextObj_Player1Win);
    f.Required("TextObj_Player2Win", &OthelloManager::TextObj_Player2Win);
    f.Required("TextObj_Draw", &OthelloManager::TextObj_Draw);
    f.Watch("currentPhase", &OthelloManager::currentPhase);
    f.Action("ChooseMode", &OthelloManager::ChooseMode);
    f.Action("RetryButton", &OthelloManager::RetryButton);
    f.Action("QuitButton", &OthelloManager::QuitButton);
}

void OthelloManager::Start() {
    OpenDiscription();
    BGMManager::PlayBGM(BGM, 0);
    TurnTextClear();
    CantPutTextClear();
}

void OthelloManager::Update() {
    switch (currentPhase) {
        case Phase::Discription: return TurnPagesByInput();
        // The index stays at -1 until a mode is chosen. Testing for 0 or more matters, as 0 is
        // itself a choice.
        case Phase::ChooseMode: return choosedIndex >= 0 ? BeginBattle() : void();
        case Phase::Battle: return UpdateBattle();
        case Phase::Result: return;
    }
}

void OthelloManager::CloseDiscription() {
    // Must come before Open, because it closes the choice panel along with the others.
    AllPanelOff();
    currentPhase = Phase::ChooseMode;
    BattleChoiceObject->Open();
}

void OthelloManager::AllPanelOff() {
    DiscrptionObject->SetActive(false);
    BattleChoiceObject->Close();
    ResultObject->Close();
    SetMenuOpen(false);
}

void OthelloManager::BeginBattle() {
    AllPanelOff();
    // Index 0 is the game against the cow, so only that choice passes true.
    othello->Init(choosedIndex == 0);
    currentPhase = Phase::Battle;
}

void OthelloManager::UpdateBattle() {
    if (ServeOpenMenu()) {
        // Cleared in each frame with the menu open. The first frame without it sets the flag again
        // and stops there, and the one after that plays on.
        isMenuClosed = false;
        return;
    }
    // A frame goes by after the menu has closed, so that the press that closed it is not a move.
    if (!std::exchange(isMenuClosed, true)) return;
    othello->OthelloSelectScript->Update_Select();
    // The phase is tested again because Update_Select may have made the last move, which leads
    // through GoResult to Result. The menu would otherwise open over the result.
    if (currentPhase == Phase::Battle && InputUtility::GetButtonDown("Menu")) SetMenuOpen(true);
}

void OthelloManager::RetryButton() {
    SceneChanger::Reload();
}

void OthelloManager::QuitButton() {
    SceneChanger::Load(SceneName::City);
}

void OthelloManager::TurnTextUpdate(Object& text) {
    // Hides all four first, so that no more than one turn text shows at a time.
    TurnTextClear();
    text.SetActive(true);
}

void OthelloManager::TurnTextClear() {
    Hide({TextObj_YouTurn, TextObj_CowTurn, TextObj_Player1Turn, TextObj_Player2Turn});
}

void OthelloManager::CantPutTextClear() {
    // Kept apart from TurnTextClear so that a notice of a pass outlives the change of turn text
    // that follows it.
    Hide({TextObj_CantPutBlack, TextObj_CantPutWhite});
}

void OthelloManager::CountStonesTextUpdate(int black, int white) {
    blackCount->SetText(std::to_string(black));
    whiteCount->SetText(std::to_string(white));
}

void OthelloManager::GoResult(Object& text) {
    // The board may have just shown a notice for each side, when neither could move, so both kinds
    // of text are cleared before the result.
    TurnTextClear();
    CantPutTextClear();
    Hide({TextObj_YouWin, TextObj_CowWin, TextObj_Player1Win, TextObj_Player2Win, TextObj_Draw});
    text.SetActive(true);
    ResultObject->Open();
    // From here Update does nothing, so neither the cursor nor the menu key is served any more.
    currentPhase = Phase::Result;
}

}  // namespace game
