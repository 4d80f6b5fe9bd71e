// The pop-ups that describe extra equipment and skins. Only content names them.

#include <map>

#include "engine/content/describe.h"
#include "game/city/zones/zone_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/ui/ui_animation.h"
#include "game/sidescenes/extras/dlc_unlock_checker.h"

namespace game {

/// Says what a thing is, or how to earn it.
class DLCTextObjects : public UIAnimation {
public:
    static void Describe(Fields<DLCTextObjects>& f) {
        f.Required("Title", &DLCTextObjects::Title);
        f.Required("Description", &DLCTextObjects::Description);
        f.Field("Description_Locked", &DLCTextObjects::Description_Locked);
    }

    // Title and Description go together, so a locked thing shows only Description_Locked and keeps
    // even its name hidden. Where Description_Locked is unset, the null check leaves that part
    // out.
    void SetActive_True(bool isUnlocked) {
        SetActive(true);
        Title->SetActive(isUnlocked);
        Description->SetActive(isUnlocked);
        if (Description_Locked) Description_Locked->SetActive(!isUnlocked);
    }
    void SetActive_False() { SetActive(false); }

private:
    Ref<Object> Title, Description;
    Ref<Object> Description_Locked;  // none for what is never locked
};

REGISTER_TYPE(DLCTextObjects);

/// Shows the pop-up of the pickup in reach, and of the zone that the creature stands in.
class DLCCanvas : public UpdateFromExSerialized {
public:
    static void Describe(Fields<DLCCanvas>& f) {
        f.Field("EquipTexts", &DLCCanvas::EquipTexts);
        f.Field("SkinTexts", &DLCCanvas::SkinTexts);
    }

    void UpdateMe() override {
        // Null until Start has found the creature and taken the checker from it.
        if (!dEquipChecker) return;
        Follow(dEquipChecker->CurrentEquipType(), lastEquipType, EquipTexts, shownEquip);
        Follow(ZoneManager::CurrentZoneType(), lastZoneType, SkinTexts, shownZone);
    }

private:
    template <class Type>
    using Texts = std::map<Type, Ref<DLCTextObjects>>;

    void Start() override {
        const auto creature = BrambokManager::Instance();
        // With no creature there is no checker to follow, so the component switches itself off and
        // leaves the texts as the scene has them.
        if (!creature) return SetEnabled(false);
        dEquipChecker = creature->DEquipCheckerScript;
        // The texts' objects are switched off directly, so nothing shows until Follow opens one.
        for (const auto& [type, text] : EquipTexts) text->Owner().SetActive(false);
        for (const auto& [zone, text] : SkinTexts) text->Owner().SetActive(false);
    }

    // One routine serves both enums: `current` picks the matching IsUnlocked overload, while
    // `last` and `shown` are the caller's own fields, so the equipment and the zone pop-ups never
    // close each other.
    template <class Type>
    static void Follow(Type current, Type& last, const Texts<Type>& texts, Ref<DLCTextObjects>& shown) {
        // The exchange stores the new value and compares the old one with it, so the rest runs
        // only on a change. A change is used up even if the state check below turns it away: the
        // pop-up then waits for the next change of type or zone.
        if (std::exchange(last, current) == current) return;
        // Emptying `shown` while closing it matters when the new value has no text: the next
        // change then finds null and does not close the same pop-up twice.
        if (shown) std::exchange(shown, nullptr)->SetActive_False();
        if (!texts.contains(current) || !BrambokManager::StateIsNormalOrHuman()) return;
        shown = texts.at(current);
        shown->SetActive_True(DLCUnlockChecker::IsUnlocked(current));
    }

    Texts<DEquipType> EquipTexts;
    Texts<ZoneType> SkinTexts;
    Ref<DLCTextObjects> shownEquip, shownZone;
    Ref<DEquipChecker> dEquipChecker;
    // Starting from Other means that a first frame with nothing in reach counts as no change.
    DEquipType lastEquipType = DEquipType::Other;
    ZoneType lastZoneType = ZoneType::Other;
};

REGISTER_TYPE(DLCCanvas);

}  // namespace game
