/*
 * Keeps two independent battles, the ship and the secret boxes in step with what the player has
 * done. Start puts both battles to rest, brings the ship in and opens the boxes already earned.
 * Later calls switch a battle on or off, and each switch sets its flag before ChangeMusic, which
 * chooses the music from both flags. The static UnlockCheck goes through the scene's instance to
 * the boxes, which ask DLCUnlockChecker.
 */
#include "game/sidescenes/extras/dlc_parent.h"

#include "engine/content/describe.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/sidescenes/extras/dlc_ship.h"
#include "game/sidescenes/extras/dlc_unlock_checker.h"

namespace game {

REGISTER_TYPE(DLCSecretBox);

void DLCSecretBox::Describe(Fields<DLCSecretBox>& f) {
    f.Field("box", &DLCSecretBox::box);
    f.Field("item", &DLCSecretBox::item);
    f.Field("equipType", &DLCSecretBox::equipType);
    f.Field("zoneType", &DLCSecretBox::zoneType);
}

void DLCSecretBox::UnlockCheck() const {
    // Other stands for "not set" and has to be ruled out first, because IsUnlocked answers true
    // for a value without a rule. A box with only a zoneType would otherwise open at once through
    // its equipType of Other. If both are set, either one opens the box.
    const bool open = (equipType != DEquipType::Other && DLCUnlockChecker::IsUnlocked(equipType)) ||
                      (zoneType != ZoneType::Other && DLCUnlockChecker::IsUnlocked(zoneType));
    if (box) box->SetActive(!open);
    if (item) item->SetActive(open);
}

REGISTER_TYPE(DLCParent);

void DLCParent::Describe(Fields<DLCParent>& f) {
    f.Required("Ship", &DLCParent::Ship);
    f.Field("SecretBoxes", &DLCParent::SecretBoxes);
    f.Required("dolphinParent", &DLCParent::dolphinParent);
    f.Required("tornadeParent", &DLCParent::tornadeParent);
    f.Watch("dolphinActive", &DLCParent::dolphinActive);
    f.Watch("tornadeActive", &DLCParent::tornadeActive);
}

void DLCParent::Start() {
    DolphinAcitve(false);
    TornadeActive(false, false);
    Ship->Owner().SetActive(true);
    Ship->Setup();
    UnlockCheck();
}

void DLCParent::UnlockCheck() {
    const auto self = Instance();
    if (!self) return;
    for (const Ref<DLCSecretBox>& box : self->SecretBoxes) box->UnlockCheck();
}

void DLCParent::DolphinAcitve(bool active) {
    if (active && dolphinsWon) return;
    dolphinActive = active;
    dolphinParent->SetActive(active);
    ChangeMusic(active);
}

void DLCParent::TornadeActive(bool active, bool isDead) {
    if (active && tornadoWon) return;
    tornadeActive = active;
    if (!isDead) tornadeParent->SetActive(active);
    ChangeMusic(active);
}

void DLCParent::DieDolphin() {
    // Set first, so that later calls to start the battle are refused. The call below still passes,
    // since the guard stops only `active` being true.
    dolphinsWon = true;
    DolphinAcitve(false);
}

void DLCParent::DieTornade() {
    tornadoWon = true;
    TornadeActive(false, true);
}

void DLCParent::ChangeMusic(bool battleBegan) const {
    // Music stops only when neither battle is left. If the dolphins are beaten while the tornado
    // goes on, dolphinActive is already false, so this goes on to PlayDLC(false, true).
    if (!dolphinActive && !tornadeActive) return BGMManager::StopDLC();
    BGMManager::PlayDLC(dolphinActive && tornadeActive, !battleBegan);
}

}  // namespace game
