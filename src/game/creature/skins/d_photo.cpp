#include "game/creature/skins/d_photo.h"

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/d_input_manager.h"
#include "game/shell/input/input_utility.h"

namespace game {

/// Binds the "Photo" button to photo mode and its selfie.
class PhotoButton : public UpdateFromEx {
    void UpdateMe() override {
        if (!InputUtility::GetButtonDown("Photo") || Time::Scale() == 0) return;
        if (!DInputManager::Instance()->IsEnableInput) return;
        BrambokManager& creature = *BrambokManager::Instance();
        creature.BecomePhoto();
        creature.DPhotoScript->DoSelfie(BrambokManager::StateEquals(DSTATE::Photo));
    }
};

/// Marks the object on which the creature changes mode; the hub does the changing.
class DModeChange : public UpdateFromEx {};

REGISTER_TYPE(DPhoto);
REGISTER_TYPE(PhotoButton);
REGISTER_TYPE(DModeChange);

void DPhoto::Describe(Fields<DPhoto>& f) {
    f.Required("SelfieObj", &DPhoto::SelfieObj);
    f.Field("HideObjsInPhoto", &DPhoto::HideObjsInPhoto);
    f.Action("DoSelfie", &DPhoto::DoSelfie);
}

void DPhoto::DoSelfie(bool active) {
    SelfieObj->SetPosition(BrambokManager::DPosition());
    SelfieObj->SetActive(active);
    for (const Ref<Object>& object : HideObjsInPhoto) object->SetActive(!active);
}

}  // namespace game
