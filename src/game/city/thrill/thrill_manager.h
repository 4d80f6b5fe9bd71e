#pragma once

#include "game/city/disaster_level.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine

namespace game {

/// Turns destruction into the city's disaster level, and shows both on the HUD. Thrill is never saved.
class ThrillManager : public SceneSingleton<ThrillManager> {
public:
    static void Describe(Fields<ThrillManager>& f);

    /// Ignored at the top level, and once the creature is dead.
    void AddThrill(float addThrill);
    float Thrill() const { return CurrentThrill; }
    /// With the level's police cut-scene, at whose end come its enemies.
    void SetDisasterLV(DisasterLevel level);
    /// The level, its letter, its hour and its saved flags alone.
    void SetDisasterLVOnly(DisasterLevel level);

    /// Content gives the level that the scene starts at.
    DisasterLevel CurrentDisasterLV = DisasterLevel::E;

private:
    void Start() override;

    bool DisasterLVUpCheck() const;
    void DisasterLVUp();
    void ThirillBarUpdate();
    void SetLVSprite(DisasterLevel level);
    static void SetTime(DisasterLevel level);
    void ReachTopLevel();

    std::vector<Asset<Sprite>> AlphabetSprites;  // by level
    float CurrentThrill = 0;
    std::vector<float> NecessaryThrill;  // by level: the thrill at which it is left
    Ref<UIImage> DisasterLVImage_Front;
    Ref<UIImage> DisasterLVImage_Front2;
    Ref<UIImage> DisasterLVImage_Back;
    DisasterLevel maxLevel = DisasterLevel::A;
};

}  // namespace game
