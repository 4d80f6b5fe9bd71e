#pragma once

#include "game/city/zone_type.h"
#include "game/combat/equip_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

class DLCShip;

/// A box that stays shut until its equipment or its skin is unlocked.
class DLCSecretBox : public Behaviour {
public:
    static void Describe(Fields<DLCSecretBox>& f);

    void UnlockCheck() const;

private:
    Ref<Object> box, item;
    DEquipType equipType = DEquipType::Other;
    ZoneType zoneType = ZoneType::Other;
};

/// The root of the town's extras: the ship, the secret boxes, and the two battles with their music.
class DLCParent : public SceneSingleton<DLCParent> {
public:
    static void Describe(Fields<DLCParent>& f);

    /// Opens the boxes that have been earned. Does nothing in a scene without extras.
    static void UnlockCheck();

    void DolphinAcitve(bool active);
    /// A battle that has been won stays over: taking its weapon again brings neither it nor its music back.
    void DieDolphin();
    /// With `isDead` the battle's objects stay as they are.
    void TornadeActive(bool active, bool isDead);
    void DieTornade();

    Ref<DLCShip> Ship;

private:
    void Start() override;
    void ChangeMusic(bool battleBegan) const;

    std::vector<Ref<DLCSecretBox>> SecretBoxes;
    Ref<Object> dolphinParent, tornadeParent;
    bool dolphinActive = false, tornadeActive = false;
    bool dolphinsWon = false, tornadoWon = false;
};

}  // namespace game
