/*
 * Leads the player from the description pages to the choice of mode and then to the puzzle, with
 * currentPhase deciding which input is read in Update. Closing the description opens the mode
 * buttons, and ChooseMode hands the chosen index to the CubeManager and enters the puzzle. The
 * menu and shuffle buttons work only in that last phase.
 */
#include "engine/content/describe.h"
#include "game/sidescenes/minigames/cube/cube_manager.h"
#include "game/sidescenes/minigames/mini_game_flow.h"

namespace game {

NAMED_ENUM(AnimalPuzzlePhase, Discription, ChooseMode, Puzzle);

/// The puzzle scene's flow.
class AnimalPuzzleManager : public MiniGameFlow<AnimalPuzzleManager> {
public:
    using Phase = AnimalPuzzlePhase;

    static void Describe(Fields<AnimalPuzzleManager>& f) {
        DescribePages(f);
        f.Required("ModeChoiceObject", &AnimalPuzzleManager::ModeChoiceObject);
        f.Required("cubeManager", &AnimalPuzzleManager::cubeManager);
        f.Watch("currentPhase", &AnimalPuzzleManager::currentPhase);
        f.Action("ChooseMode", &AnimalPuzzleManager::ChooseMode);
        f.Action("PressedChooseModeButton", &AnimalPuzzleManager::PressedChooseModeButton);
    }

private:
    void Start() override { OpenDiscription(); }

    void Update() override {
        if (currentPhase == Phase::Discription) return TurnPagesByInput();
        // While ServeOpenMenu returns true the frame ends here, so a button press cannot also
        // shuffle the cube behind the menu.
        if (currentPhase != Phase::Puzzle || ServeOpenMenu()) return;
        if (InputUtility::GetButtonDown("Menu")) SetMenuOpen(true);
        // The first shuffle is also what starts a game: the cube refuses turns by hand until one
        // has finished.
        if (InputUtility::GetButtonDown("Mount")) cubeManager->Shuffle();
    }

    void CloseDiscription() override {
        // Must come before Open, because it closes the mode buttons as well.
        AllPanelOff();
        currentPhase = Phase::ChooseMode;
        ModeChoiceObject->Open();
    }

    void AllPanelOff() {
        DiscrptionObject->SetActive(false);
        ModeChoiceObject->Close();
        SetMenuOpen(false);
    }

    void ChooseMode(int index) {
        AllPanelOff();
        cubeManager->ChangeMode(index);
        currentPhase = Phase::Puzzle;
    }

    // Reuses the end of the description to get back to the mode buttons. The cube stays as it is
    // until ChooseMode resets it.
    void PressedChooseModeButton() { CloseDiscription(); }

    Ref<SelectableButtonParent> ModeChoiceObject;
    Ref<CubeManager> cubeManager;
    Phase currentPhase = Phase::Discription;
};

REGISTER_TYPE(AnimalPuzzleManager);

}  // namespace game
