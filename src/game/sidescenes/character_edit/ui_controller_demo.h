/*
 * Declares the controller of the character edit screen, with small handlers for its buttons and
 * sliders and references to the objects it steers. Most handlers are one-liners that lead to a few
 * shared methods: ShowPicker for panels, SetBodyShape for body sliders, SetNewColor for colours.
 * Edits go through Avatar() to the current character.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/ui/cursor_controller.h"
#include "game/shell/ui/selectable_panels.h"
#include "game/sidescenes/avatar/character_custom_controller.h"
#include "kits/camera_rig/virtual_camera.h"
#include "kits/timeline/timeline_director.h"

namespace game {

/// Runs the character edit screen: the editing, the cut-scene after it, and the question at its end.
class UIControllerDEMO : public SceneSingleton<UIControllerDEMO> {
public:
    static void Describe(Fields<UIControllerDEMO>& f);
    /// In pixels.
    static Vec2 CursorPosition();

    // ColorPicker calls these three. Each changes the swatch on the button and the avatar
    // together, so the two stay in step.
    void SetNewSkinColor(Color color) { SetNewColor(BodyColorPart::Skin, *SkinColorButtonColor, color); }
    void SetNewEyeColor(Color color) { SetNewColor(BodyColorPart::Eye, *EyeColorButtonColor, color); }
    void SetNewHairColor(Color color) { SetNewColor(BodyColorPart::Hair, *HairColorButtonColor, color); }

private:
    // Also decides the camera: 0 enables camFar, any other value camNear.
    static constexpr int kFarView = 0, kNearView = 1;

    static void DescribeParts(Fields<UIControllerDEMO>& f);
    static void DescribeEditing(Fields<UIControllerDEMO>& f);
    void Start() override;
    void Update() override;
    // Asked for anew at each use, so no reference is held across a change of gender.
    CharacterCustomization& Avatar() const { return ccc->CurrentCharacter(); }

    void ShowBaseEdit() { ShowView(kFarView); }
    void ShowFaceEdit() { ShowView(kNearView); }
    void ShowView(int index);
    void HideAllPanels();
    // With `visible` false it only closes what is open. The view defaults to far, which suits
    // clothes and body colours.
    void ShowPicker(Object& panel, bool visible, int view = kFarView);
    // Decided when a picker opens, so it follows the gender of that moment.
    Object& ByGender(const Ref<Object>& female, const Ref<Object>& male) const {
        return ccc->IsFemale ? *female : *male;
    }
    // The colour panels are shared by both genders and need no ByGender.
    void VisibleSkinColorPanel(bool v) { ShowPicker(*SkinColorPanel, v); }
    void VisibleEyeColorPanel(bool v) { ShowPicker(*EyeColorPanel, v); }
    void VisibleHairColorPanel(bool v) { ShowPicker(*HairColorPanel, v); }
    void VisibleUnderpantsColorPanel(bool v) { ShowPicker(*UnderpantsColorPanel, v); }
    void ShirtPanel_Select(bool v) { ShowPicker(ByGender(ShirtPanel, ShirtPanel_M), v); }
    void PantsPanel_Select(bool v) { ShowPicker(ByGender(PantsPanel, PantsPanel_M), v); }
    void ShoesPanel_Select(bool v) { ShowPicker(ByGender(ShoesPanel, ShoesPanel_M), v); }
    // Hair, beard, hat and accessory pass the near view, as they sit on the head.
    void HairPanel_Select(bool v) { ShowPicker(ByGender(HairPanel, HairPanel_M), v, kNearView); }
    // There is one beard panel only, with no `_M` twin.
    void BeardPanel_Select(bool v) { ShowPicker(*BeardPanel, v, kNearView); }
    void HatPanel_Select(bool v) { ShowPicker(ByGender(HatPanel, HatPanel_M), v, kNearView); }
    void AccessoryPanel_Select(bool v) {
        ShowPicker(ByGender(AccessoryPanel, AccessoryPanel_M), v, kNearView);
    }

    // Hair and beard have setters of their own; the other five kinds share SetElementByIndex and
    // differ in the part type.
    void HairChange_Event(int index) { Avatar().SetHairByIndex(index); }
    void BeardChange_Event(int index) { Avatar().SetBeardByIndex(index); }
    void ShirtChange_Event(int index) { Avatar().SetElementByIndex(ClothesPartType::Shirt, index); }
    void PantsChange_Event(int index) { Avatar().SetElementByIndex(ClothesPartType::Pants, index); }
    void ShoesChange_Event(int index) { Avatar().SetElementByIndex(ClothesPartType::Shoes, index); }
    void HatChange_Event(int index) { Avatar().SetElementByIndex(ClothesPartType::Hat, index); }
    void AccessoryChange_Event(int index) { Avatar().SetElementByIndex(ClothesPartType::Accessory, index); }

    // These take no value: SetBodyShape reads the matching slider itself.
    void BodyFat() { SetBodyShape(BodyShapeType::Fat); }
    void BodyMuscles() { SetBodyShape(BodyShapeType::Muscles); }
    void BodyThin() { SetBodyShape(BodyShapeType::Thin); }
    void BodySlimness() { SetBodyShape(BodyShapeType::Slimness); }
    void BodyBreast() { SetBodyShape(BodyShapeType::BreastSize); }
    void SetBodyShape(BodyShapeType type);
    // The index is both the FaceShapeType value and the place in `faceShapeSliders`.
    void SetFaceShape(int index);
    UISlider& BodySlider(int type) const;
    void SetNewColor(BodyColorPart part, UIImage& swatch, Color color);

    void ChangeGender();
    void Randomize();
    void ClearFromFile();
    void PlayVoice() const;
    /// Sets the sliders, the swatches and whatever goes by gender from the avatar.
    void ShowAvatar();

    // The usual path is SaveAndGo, then ChoiceEnable, directly or through Skip, then ButtonYes or
    // ButtonNo. SaveAndFight leaves at once, without cut-scene or question.
    void SaveAndGo();
    void SaveAndFight() const;
    void Skip();
    void ChoiceEnable();
    void ChoiceDisabled() const;
    void ButtonYes() const;
    Routine ButtonNo();

    Ref<CharacterCustomController> ccc;
    Ref<UISlider> fatSlider, musclesSlider, thinSlider, slimnessSlider, breastSlider;
    // Slider i stands for FaceShapeType(i), so the order is part of the meaning.
    std::array<Ref<UISlider>, kFaceShapeCount> faceShapeSliders;
    Ref<Object> HairPanel, BeardPanel, ShirtPanel, PantsPanel, ShoesPanel, HatPanel, AccessoryPanel;
    // The male counterparts; the plain names above are the female ones, apart from the shared
    // beard panel.
    Ref<Object> HairPanel_M, ShirtPanel_M, PantsPanel_M, ShoesPanel_M, HatPanel_M, AccessoryPanel_M;
    Ref<Object> FaceEditPanel, BaseEditPanel;
    Ref<Object> SkinColorPanel, EyeColorPanel, HairColorPanel, UnderpantsColorPanel;
    Ref<UIImage> SkinColorButtonColor, EyeColorButtonColor, HairColorButtonColor;
    // Update reads this each frame to choose the camera, so setting it is enough to change the
    // view.
    int currentPanelIndex = kFarView;
    Ref<VirtualCamera> camFar, camNear;
    // ShowAvatar shows beard and thin for a male, breast and slim for a female.
    Ref<Object> BeardButton, BreastButton, SlimButton, ThinButton;
    Ref<Object> Charactor;  // the turntable
    Ref<TimelineDirector> saveAndGoTimeline;
    Ref<Object> rebornButton, skipButton, hideAllPanelsButton, maleText, femaleText, deadText, fightButton;
    // Set by SaveAndGo and cleared by ChoiceEnable. While it is true, a second SaveAndGo does
    // nothing.
    bool isTimelinePlaying = false;
    Ref<CursorController> cursorController;
    Asset<AudioClip> voice_Male, voice_Female;
    Ref<SelectableButtonParent> selectableButtonParent;
    Ref<UIImage> fader;
    Ref<Object> controlsCamera;  // here a canvas: the on-screen controls have no camera of their own
    float rotateSoeed = 100;     // degrees a second

    bool showingAvatar = false;  // the sliders are being set by the avatar, not by the player
};

}  // namespace game
