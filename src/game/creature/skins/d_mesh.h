#pragma once

#include "engine/graphics/material.h"
#include "game/creature/creature_types.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Which skin the creature wears, and which of its bodies shows. A body is hidden by its object, and
/// the deer's own coat by its renderer, so that an extra skin below that object can stand in for it.
class DMesh : public UpdateFromEx {
public:
    static void Describe(Fields<DMesh>& f);

    SkinType CurrentSkinType() const { return currentSkinType; }
    /// Only records it and tells the listeners.
    void SetCurrentSkinType(SkinType skin);

    void SkinChange_ByType(SkinType skin);
    /// Back to the deer. Says whether it was anything else.
    bool SkinReset(bool soundOn);
    void ChangeSkin_ByState();
    void AllMeshObjectHide();
    void DeerMeshSetActive(bool active);
    void SkinSetActive_Index(int index, bool active);
    void AntlerFlash(bool enabled);

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }
    void Start() override;

    /// Wears the deer's coat, or the one extra skin.
    void WearCoat(SkinType skin);

    Ref<MeshRenderer> NormalSMR, RideSMR, HumanSMR, BreadSMR;
    std::vector<SharedMaterial> AntlersMaterialSet;        // normal, flashing
    std::vector<Ref<MeshRenderer>> Antlers;                // normal, for space
    std::vector<Ref<Object>> DLC_NormalSet, DLC_HumanSet;  // from the tiger on, in the order of the skins
    Event<SkinType> skinChanged;

    SkinType currentSkinType = SkinType::Deer;
};

}  // namespace game
