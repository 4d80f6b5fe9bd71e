/*
 * Chooses which of two bodies to show and how to dress it on start. Start reads the stored
 * preference and then runs Setup, which dresses the body that IsFemale selects and finally shows
 * it, hiding the other. Later calls go to the current body, so IsFemale must be right before
 * CurrentCharacter is used.
 */
#include "game/sidescenes/avatar/character_custom_controller.h"

#include "engine/content/describe.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/sidescenes/avatar/you_manager.h"

namespace game {

REGISTER_TYPE(CharacterCustomController);

void CharacterCustomController::Describe(Fields<CharacterCustomController>& f) {
    f.Field("IsYou", &CharacterCustomController::IsYou);
    f.Field("IsFemale", &CharacterCustomController::IsFemale);
    f.Required("male", &CharacterCustomController::male);
    f.Required("female", &CharacterCustomController::female);
    f.Field("isRandomStart", &CharacterCustomController::isRandomStart);
    f.Watch("CurrentCharacter", [](const CharacterCustomController& self) {
        return Ref<CharacterCustomization>(self.CurrentCharacter());
    });
    f.Action("SetMouthOpen", &CharacterCustomController::SetMouthOpen);
    f.Action("HitSun", &CharacterCustomController::HitSun);
}

void CharacterCustomController::Start() {
    // Read before Setup, because dressing an extra depends on it and Setup does its work only
    // once.
    isLowLoadMode = XPlayerPrefs::GetInt("isLowLoadMode", 0) == 1;
    Setup();
}

void CharacterCustomController::Setup() {
    // The exchange sets the flag and returns its old value, so the first call sees false and goes
    // on.
    if (std::exchange(setUpFin, true)) return;
    // IsYou wins when isRandomStart is set as well.
    if (IsYou) {
        DressAsYou();
    } else if (isRandomStart) {
        DressAsExtra();
    } else {
        CurrentCharacter().ResetAll();
    }
    // Comes last because DressAsYou may change IsFemale.
    ShowCurrent();
}

void CharacterCustomController::DressAsYou() {
    const auto you = YouManager::Instance();
    // Without a YouManager the body and IsFemale stay as they were set up.
    if (!you) return;
    // Has to precede CurrentCharacter below, or the setup would go to the wrong body.
    IsFemale = you->IsFemale;
    if (IsFemale) female->ResetSkin();
    you->YouSetup ? CurrentCharacter().SetCharacterSetup(*you->YouSetup) : CurrentCharacter().ResetAll();
}

void CharacterCustomController::DressAsExtra() const {
    constexpr int kPlainPants = 0, kPlainShirt = 3;
    if (isLowLoadMode) {
        CurrentCharacter().Randomize(IsFemale);
        return;
    }
    CurrentCharacter().SetElementByIndex(ClothesPartType::Pants, kPlainPants);
    CurrentCharacter().SetElementByIndex(ClothesPartType::Shirt, kPlainShirt);
}

void CharacterCustomController::ShowCurrent() const {
    male->Owner().SetActive(!IsFemale);
    female->Owner().SetActive(IsFemale);
}

void CharacterCustomController::ChangeGender() {
    IsFemale = !IsFemale;
    // Reapplies what the newly chosen body has stored itself; nothing is carried over from the
    // other one. It runs while that body may still be hidden.
    CurrentCharacter().Setup();
    ShowCurrent();
}

void CharacterCustomController::SaveToFile() const {
    CurrentCharacter().SaveToFile(Owner().Name());
}

void CharacterCustomController::HitSun() const {
    constexpr float kGape = 100, kSquint = 80;
    SetMouthOpen(kGape);
    // Goes to the clothes' anchors as well as the face, unlike the mouth weight above.
    CurrentCharacter().SetFaceShape(FaceShapeType::Eye_Close, kSquint);
}

}  // namespace game
