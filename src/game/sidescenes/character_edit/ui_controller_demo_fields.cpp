/*
 * Registers the edit screen's type and lists its members by name, so that content can fill in the
 * references and call the handlers. Describe is the entry point and calls the two helpers, one for
 * the object references and one for the editing actions, then adds the state and the actions for
 * leaving the screen. A new reference or handler needs a line here as well as its declaration.
 */
#include "engine/content/describe.h"
#include "game/sidescenes/character_edit/ui_controller_demo.h"

namespace game {

REGISTER_TYPE(UIControllerDEMO);

// As a static member it can name private fields and handlers, which therefore need not be public.
void UIControllerDEMO::Describe(Fields<UIControllerDEMO>& f) {
    DescribeParts(f);
    DescribeEditing(f);
    // Has a default of 100 in the class, so it is listed as a plain field and not as required. The
    // spelling is the same in the string and the member.
    f.Field("rotateSoeed", &UIControllerDEMO::rotateSoeed);
    // The class itself writes these two as the screen runs, so they are listed for watching.
    f.Watch("currentPanelIndex", &UIControllerDEMO::currentPanelIndex);
    f.Watch("isTimelinePlaying", &UIControllerDEMO::isTimelinePlaying);
    f.Action("SaveAndGo", &UIControllerDEMO::SaveAndGo);
    f.Action("SaveAndFight", &UIControllerDEMO::SaveAndFight);
    f.Action("Skip", &UIControllerDEMO::Skip);
    // Listed separately from Skip, so the question can also be opened without a jump in the
    // cut-scene.
    f.Action("ChoiceEnable", &UIControllerDEMO::ChoiceEnable);
    f.Action("ChoiceDisabled", &UIControllerDEMO::ChoiceDisabled);
    f.Action("ButtonYes", &UIControllerDEMO::ButtonYes);
    // The one action here that returns a Routine: it goes on after the call, through a wait of 4
    // seconds.
    f.Action("ButtonNo", &UIControllerDEMO::ButtonNo);
}

void UIControllerDEMO::DescribeParts(Fields<UIControllerDEMO>& f) {
    // Everything that edits or saves the avatar goes through this reference, and Start uses it at
    // once.
    f.Required("ccc", &UIControllerDEMO::ccc);
    // BodySlider finds these five by body shape, so a slider under the wrong name would change the
    // wrong shape.
    f.Required("fatSlider", &UIControllerDEMO::fatSlider);
    f.Required("musclesSlider", &UIControllerDEMO::musclesSlider);
    f.Required("thinSlider", &UIControllerDEMO::thinSlider);
    f.Required("slimnessSlider", &UIControllerDEMO::slimnessSlider);
    f.Required("breastSlider", &UIControllerDEMO::breastSlider);
    // One name covers the whole array. The entries must come in the order of FaceShapeType, since
    // only their place tells them apart.
    f.Required("faceShapeSliders", &UIControllerDEMO::faceShapeSliders);
    // Without a suffix, a panel is the female one, except for the beard panel, which ByGender
    // never chooses.
    f.Required("HairPanel", &UIControllerDEMO::HairPanel);
    f.Required("BeardPanel", &UIControllerDEMO::BeardPanel);
    f.Required("ShirtPanel", &UIControllerDEMO::ShirtPanel);
    f.Required("PantsPanel", &UIControllerDEMO::PantsPanel);
    f.Required("ShoesPanel", &UIControllerDEMO::ShoesPanel);
    f.Required("HatPanel", &UIControllerDEMO::HatPanel);
    f.Required("AccessoryPanel", &UIControllerDEMO::AccessoryPanel);
    // ByGender picks these when `IsFemale` is false. They are hidden along with the others by
    // HideAllPanels, whatever the gender.
    f.Required("HairPanel_M", &UIControllerDEMO::HairPanel_M);
    f.Required("ShirtPanel_M", &UIControllerDEMO::ShirtPanel_M);
    f.Required("PantsPanel_M", &UIControllerDEMO::PantsPanel_M);
    f.Required("ShoesPanel_M", &UIControllerDEMO::ShoesPanel_M);
    f.Required("HatPanel_M", &UIControllerDEMO::HatPanel_M);
    f.Required("AccessoryPanel_M", &UIControllerDEMO::AccessoryPanel_M);
    // ShowView turns on one of these two and turns off the other.
    f.Required("FaceEditPanel", &UIControllerDEMO::FaceEditPanel);
    f.Required("BaseEditPanel", &UIControllerDEMO::BaseEditPanel);
    f.Required("SkinColorPanel", &UIControllerDEMO::SkinColorPanel);
    f.Required("EyeColorPanel", &UIControllerDEMO::EyeColorPanel);
    f.Required("HairColorPanel", &UIControllerDEMO::HairColorPanel);
    f.Required("UnderpantsColorPanel", &UIControllerDEMO::UnderpantsColorPanel);
    // Written both when a colour is picked and when ShowAvatar copies the avatar's colours.
    f.Required("SkinColorButtonColor", &UIControllerDEMO::SkinColorButtonColor);
    f.Required("EyeColorButtonColor", &UIControllerDEMO::EyeColorButtonColor);
    f.Required("HairColorButtonColor", &UIControllerDEMO::HairColorButtonColor);
    // Outside the cut-scene, Update keeps one of these enabled and the other disabled.
    f.Required("camFar", &UIControllerDEMO::camFar);
    f.Required("camNear", &UIControllerDEMO::camNear);
    // These four go by gender in ShowAvatar, as do the two texts below.
    f.Required("BeardButton", &UIControllerDEMO::BeardButton);
    f.Required("BreastButton", &UIControllerDEMO::BreastButton);
    f.Required("SlimButton", &UIControllerDEMO::SlimButton);
    f.Required("ThinButton", &UIControllerDEMO::ThinButton);
    f.Required("Charactor", &UIControllerDEMO::Charactor);
    // Skip also asks it for its duration, to work out where to jump.
    f.Required("saveAndGoTimeline", &UIControllerDEMO::saveAndGoTimeline);
    f.Required("rebornButton", &UIControllerDEMO::rebornButton);
    f.Required("skipButton", &UIControllerDEMO::skipButton);
    // ShowPicker shows this with any open picker, and HideAllPanels hides it again.
    f.Required("hideAllPanelsButton", &UIControllerDEMO::hideAllPanelsButton);
    f.Required("maleText", &UIControllerDEMO::maleText);
    f.Required("femaleText", &UIControllerDEMO::femaleText);
    f.Required("deadText", &UIControllerDEMO::deadText);
    // Start shows it only if the save says that space has been reached.
    f.Required("fightButton", &UIControllerDEMO::fightButton);
    // CursorPosition reads the UIRect on this object, and SaveAndGo disables the controller.
    f.Required("cursorController", &UIControllerDEMO::cursorController);
    // Both clips are needed, since the gender can change while the screen is open.
    f.Required("voice_Male", &UIControllerDEMO::voice_Male);
    f.Required("voice_Female", &UIControllerDEMO::voice_Female);
    // Start closes this, and ChoiceEnable opens it after the cut-scene.
    f.Required("selectableButtonParent", &UIControllerDEMO::selectableButtonParent);
    f.Required("fader", &UIControllerDEMO::fader);
    f.Required("controlsCamera", &UIControllerDEMO::controlsCamera);
}

// The colour setters are missing from this list because ColorPicker calls them directly in C++.
void UIControllerDEMO::DescribeEditing(Fields<UIControllerDEMO>& f) {
    f.Action("ShowBaseEdit", &UIControllerDEMO::ShowBaseEdit);
    f.Action("ShowFaceEdit", &UIControllerDEMO::ShowFaceEdit);
    f.Action("HideAllPanels", &UIControllerDEMO::HideAllPanels);
    // From here to AccessoryPanel_Select each action takes a bool: true opens its picker, false
    // closes whichever is open.
    f.Action("VisibleSkinColorPanel", &UIControllerDEMO::VisibleSkinColorPanel);
    f.Action("VisibleEyeColorPanel", &UIControllerDEMO::VisibleEyeColorPanel);
    f.Action("VisibleHairColorPanel", &UIControllerDEMO::VisibleHairColorPanel);
    f.Action("VisibleUnderpantsColorPanel", &UIControllerDEMO::VisibleUnderpantsColorPanel);
    f.Action("ShirtPanel_Select", &UIControllerDEMO::ShirtPanel_Select);
    f.Action("PantsPanel_Select", &UIControllerDEMO::PantsPanel_Select);
    f.Action("ShoesPanel_Select", &UIControllerDEMO::ShoesPanel_Select);
    f.Action("HairPanel_Select", &UIControllerDEMO::HairPanel_Select);
    f.Action("BeardPanel_Select", &UIControllerDEMO::BeardPanel_Select);
    f.Action("HatPanel_Select", &UIControllerDEMO::HatPanel_Select);
    f.Action("AccessoryPanel_Select", &UIControllerDEMO::AccessoryPanel_Select);
    // These take the preset index and pass it on to the avatar unchanged.
    f.Action("HairChange_Event", &UIControllerDEMO::HairChange_Event);
    f.Action("BeardChange_Event", &UIControllerDEMO::BeardChange_Event);
    f.Action("ShirtChange_Event", &UIControllerDEMO::ShirtChange_Event);
    f.Action("PantsChange_Event", &UIControllerDEMO::PantsChange_Event);
    f.Action("ShoesChange_Event", &UIControllerDEMO::ShoesChange_Event);
    f.Action("HatChange_Event", &UIControllerDEMO::HatChange_Event);
    f.Action("AccessoryChange_Event", &UIControllerDEMO::AccessoryChange_Event);
    // Each body shape has an action without arguments, so a slider's event needs to carry no
    // value.
    f.Action("BodyFat", &UIControllerDEMO::BodyFat);
    f.Action("BodyMuscles", &UIControllerDEMO::BodyMuscles);
    f.Action("BodyThin", &UIControllerDEMO::BodyThin);
    f.Action("BodySlimness", &UIControllerDEMO::BodySlimness);
    f.Action("BodyBreast", &UIControllerDEMO::BodyBreast);
    // A single action serves all the face sliders, so each one has to pass its own index.
    f.Action("SetFaceShape", &UIControllerDEMO::SetFaceShape);
    // Also sets the body and face shapes to 0, so shaping done before the switch is not carried
    // over.
    f.Action("ChangeGender", &UIControllerDEMO::ChangeGender);
    f.Action("Randomize", &UIControllerDEMO::Randomize);
    f.Action("ClearFromFile", &UIControllerDEMO::ClearFromFile);
    f.Action("PlayVoice", &UIControllerDEMO::PlayVoice);
}

}  // namespace game
