#pragma once

#include "game/sidescenes/avatar/character_customization.h"

namespace game {

/// A male and a female body, of which it shows one: as the player's avatar, a random extra or plain.
class CharacterCustomController : public Behaviour {
public:
    static void Describe(Fields<CharacterCustomController>& f);

    CharacterCustomization& CurrentCharacter() const { return IsFemale ? *female : *male; }
    /// Only the first call does anything.
    void Setup();
    void ChangeGender();
    void SaveToFile() const;
    void SetMouthOpen(float weight) const { CurrentCharacter().SetMouthOpen(weight); }
    /// A wide mouth and screwed-up eyes.
    void HitSun() const;

    bool IsYou = false;
    bool IsFemale = false;

private:
    void Start() override;
    void ShowCurrent() const;
    void DressAsYou();
    void DressAsExtra() const;

    Ref<CharacterCustomization> male;
    Ref<CharacterCustomization> female;
    bool isRandomStart = false;
    bool setUpFin = false;
    bool isLowLoadMode = false;
};

}  // namespace game
