#pragma once

#include <optional>

#include "game/shell/singletons/scene_singleton.h"
#include "game/sidescenes/avatar/character_customization_setup.h"

namespace game {

class CharacterCustomController;

/// Keeps the player's saved avatar for the run. The boot container carries it.
class YouManager : public SceneSingleton<YouManager> {
public:
    static void SaveYou(const CharacterCustomController& ccc);
    /// Forgets the avatar. The save is left alone.
    static void DeleteData();
    static void ReloadData();

    void SetYou(std::optional<CharacterCustomizationSetup> setup, bool isFemale);

    bool IsFemale = false;
    std::optional<CharacterCustomizationSetup> YouSetup;

private:
    void Awake() override;
    void Load();
};

}  // namespace game
