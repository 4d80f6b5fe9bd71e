/*
 * Drives the character edit screen, from shaping the avatar to leaving for another scene. Start
 * prepares the characters and shows the current one; after that, actions change the avatar and the
 * open panels, while Update picks the camera and turns the turntable. SaveAndGo stores the avatar
 * and starts a cut-scene, during which editing input in Update is off. ChoiceEnable ends that
 * state and opens the question, whose answers load the city or, after a pause, the title.
 */
#include "game/sidescenes/character_edit/ui_controller_demo.h"

#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/sidescenes/avatar/you_manager.h"

namespace game {
namespace {

constexpr float kSkipMargin = 0.1f;  // seconds before the cut-scene's end
constexpr float kMourningSeconds = 4;

float KeyAxis() {
    // Opposite keys held together cancel out to 0.
    const bool right = Input::Key("D").held || Input::Key("Right").held;
    const bool left = Input::Key("A").held || Input::Key("Left").held;
    return static_cast<float>(right) - static_cast<float>(left);
}

}  // namespace

Vec2 UIControllerDEMO::CursorPosition() {
    return Instance()->cursorController->GetComponent<UIRect>()->ScreenPosition();
}

void UIControllerDEMO::Start() {
    FreeCursor();
    // Has to run before ShowAvatar, which reads the current character.
    ccc->Setup();
    ChoiceDisabled();
    ShowBaseEdit();
    ShowAvatar();
    fightButton->SetActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
}

void UIControllerDEMO::Update() {
    // During the cut-scene the cameras and the turntable are left alone, and only an active skip
    // button reacts to the menu button.
    if (isTimelinePlaying) {
        if (skipButton->IsActive() && InputUtility::GetButtonDown("Menu")) Skip();
        return;
    }
    camFar->SetEnabled(currentPanelIndex == kFarView);
    camNear->SetEnabled(currentPanelIndex != kFarView);
    const InputDevice& pad = InputUtility::ActiveDevice();
    // Keys and both sticks add up. At the default speed, a turn of 1 over a 0.02 s frame gives 100
    // * 0.02 = 2 degrees.
    const float turn = KeyAxis() - pad.RightStick().x - pad.LeftStick().x;
    Charactor->Rotate(kUp * (turn * Time::Delta() * rotateSoeed));
}

void UIControllerDEMO::ShowView(int index) {
    HideAllPanels();
    BaseEditPanel->SetActive(index == kFarView);
    FaceEditPanel->SetActive(index == kNearView);
    // Set last, because HideAllPanels puts the index back to the far view.
    currentPanelIndex = index;
}

// The base and face edit panels are not in the list, so they stay as they are.
void UIControllerDEMO::HideAllPanels() {
    for (const Ref<Object>& panel :
         {HairPanel, BeardPanel, ShirtPanel, PantsPanel, ShoesPanel, HatPanel, AccessoryPanel, HairPanel_M,
          ShirtPanel_M, PantsPanel_M, ShoesPanel_M, HatPanel_M, AccessoryPanel_M, SkinColorPanel,
          EyeColorPanel, HairColorPanel, UnderpantsColorPanel, hideAllPanelsButton}) {
        panel->SetActive(false);
    }
    currentPanelIndex = kFarView;
}

void UIControllerDEMO::ShowPicker(Object& panel, bool visible, int view) {
    HideAllPanels();
    // Closing one picker thus closes them all and returns to the far view.
    if (!visible) return;
    hideAllPanelsButton->SetActive(true);
    panel.SetActive(true);
    currentPanelIndex = view;
}

UISlider& UIControllerDEMO::BodySlider(int type) const {
    // The order must follow the values of BodyShapeType, not the order of the fields. An index
    // outside the five throws.
    return *std::array{fatSlider, musclesSlider, slimnessSlider, thinSlider, breastSlider}.at(type);
}

void UIControllerDEMO::SetBodyShape(BodyShapeType type) {
    // Setting a slider from ShowAvatar can bring its change event here; without this test it would
    // close the panels and write the value back.
    if (showingAvatar) return;
    HideAllPanels();
    const float weight = BodySlider(static_cast<int>(type)).GetValue();
    if (type != BodyShapeType::BreastSize) return Avatar().SetBodyShape(type, weight);
    // This shape also names the body parts and the clothes that go with it.
    Avatar().SetBodyShape(type, weight, {"Chest", "Stomach", "Head"}, {ClothesPartType::Shirt});
}

void UIControllerDEMO::SetFaceShape(int index) {
    if (!showingAvatar) Avatar().SetFaceShape(FaceShapeType(index), faceShapeSliders.at(index)->GetValue());
}

void UIControllerDEMO::SetNewColor(BodyColorPart part, UIImage& swatch, Color color) {
    swatch.SetColor(color);
    Avatar().SetBodyColor(part, color);
}

void UIControllerDEMO::ShowAvatar() {
    for (const Ref<Object>& item : {BeardButton, ThinButton, maleText}) item->SetActive(!ccc->IsFemale);
    for (const Ref<Object>& item : {BreastButton, SlimButton, femaleText}) item->SetActive(ccc->IsFemale);

    const BodyInfo info = Avatar().GetBodyInfo();
    // Raised only around the slider updates, so that SetBodyShape and SetFaceShape ignore them.
    showingAvatar = true;
    for (int i = 0; i < kBodyShapeCount; ++i) BodySlider(i).SetValue(static_cast<float>(info.BodyShapes[i]));
    for (int i = 0; i < kFaceShapeCount; ++i)
        faceShapeSliders[i]->SetValue(Avatar().Weight(EnumName(FaceShapeType(i))));
    showingAvatar = false;

    const auto& [skin, hair, eye] = info.Colors;
    // An all-zero skin, the default of a setup, means no colours to show: all three swatches keep
    // what they had.
    if (skin == Color{0, 0, 0, 0}) return;
    SkinColorButtonColor->SetColor(skin);
    HairColorButtonColor->SetColor(hair);
    EyeColorButtonColor->SetColor(eye);
}

void UIControllerDEMO::ChangeGender() {
    HideAllPanels();
    ccc->ChangeGender();
    // The sliders all go to 0, and a body that was shaped earlier must go there with them.
    for (int i = 0; i < kBodyShapeCount; ++i) Avatar().SetBodyShape(BodyShapeType(i), 0);
    for (int i = 0; i < kFaceShapeCount; ++i) Avatar().SetFaceShape(FaceShapeType(i), 0);
    // Runs after the weights are zeroed, so the sliders read the new values.
    ShowAvatar();
}

void UIControllerDEMO::Randomize() {
    Avatar().Randomize(ccc->IsFemale);
    ShowAvatar();
}

void UIControllerDEMO::ClearFromFile() {
    Avatar().ResetAll();
    ShowAvatar();
}

void UIControllerDEMO::PlayVoice() const {
    SoundManager::PlaySound(ccc->IsFemale ? voice_Female : voice_Male);
}

void UIControllerDEMO::SaveAndGo() {
    // The mouse and the pad's cursor may both press the button in one frame.
    if (isTimelinePlaying) return;
    controlsCamera->SetActive(false);
    // The avatar is stored before the cut-scene starts, so skipping it loses nothing.
    YouManager::SaveYou(*ccc);
    saveAndGoTimeline->Play();
    isTimelinePlaying = true;
    cursorController->IsEnable = false;
}

void UIControllerDEMO::SaveAndFight() const {
    YouManager::SaveYou(*ccc);
    SceneChanger::Load(SceneName::Space);
}

void UIControllerDEMO::Skip() {
    if (!isTimelinePlaying) return;
    // Jumps close to the end rather than onto it: a 12 s cut-scene goes to 11.9 s and plays its
    // last moment.
    saveAndGoTimeline->SetTime(saveAndGoTimeline->Duration() - kSkipMargin);
    ChoiceEnable();
}

void UIControllerDEMO::ChoiceEnable() {
    // Can be reached both from Skip and as an action of its own, so a second call must not open
    // the panel again.
    if (!selectableButtonParent->IsOpen()) selectableButtonParent->Open();
    isTimelinePlaying = false;
}

void UIControllerDEMO::ChoiceDisabled() const {
    selectableButtonParent->Close();
}

void UIControllerDEMO::ButtonYes() const {
    Log("yes");
    ChoiceDisabled();
    // Both flags are saved before the scene change is asked for.
    SaveDataManager::Instance()->Save(SaveKeyUtility::DoneCharaEdit, true);
    SaveDataManager::Instance()->Save(SaveKeyUtility::CharaEditAfter, true);
    SceneChanger::Load(SceneName::City);
}

Routine UIControllerDEMO::ButtonNo() {
    Log("no");
    ChoiceDisabled();
    fader->SetEnabled(false);
    deadText->SetActive(true);
    SoundManager::PlaySound(Sfx::Death);
    // The routine pauses here for 4 seconds with the text on show, then goes to the title.
    co_await WaitSeconds(kMourningSeconds);
    SceneChanger::Load(SceneName::Title);
}

}  // namespace game
