/*
 * Breaks by opening instead of shattering. The rhino is marked broken, its animator opens the
 * shell, and the colliders change over to those of the shell. What comes out depends on the
 * generation: another rhino told to be one generation higher, or a light saber with an
 * achievement. The generation is handed from object to object, and it sets both toughness and
 * glow. A camera impulse and a sound follow after a delay.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/camera_rig/impulse.h"

namespace game {

/// A rhino that opens like a nesting doll. Each holds a tougher one, and the last a light saber.
class RhinoHasHealthBar : public ObjectHasHealthBar {
public:
    static void Describe(Fields<RhinoHasHealthBar>& f);

    void Destroy() override;
    void SetGeneration(int generation);

private:
    // Counted from 0, so a chain that starts at the default generation has six rhinos.
    static constexpr int kLastGeneration = 5;

    void SpawnNextRhino() const;
    void SpawnLightsaber() const;
    Routine ShakeAsTheShellLands();

    int Generation = 0;
    Ref<Animator> animator;
    Ref<Object> spawnParent;
    Ref<Collider> hitBoxCollider;
    std::vector<Ref<Collider>> colliders;  // of the opened shell
    Prefab lightsaber;
    std::vector<Color> Colors;  // the glow of each generation
    Ref<MeshRenderer> skin;
    std::vector<Ref<MeshRenderer>> Skins;
    Ref<ImpulseSource> impulseSource_Big;
    float impulseWait = 2;  // seconds
    Ref<Object> heart;
};

REGISTER_TYPE(RhinoHasHealthBar);

void RhinoHasHealthBar::Describe(Fields<RhinoHasHealthBar>& f) {
    f.Field("Generation", &RhinoHasHealthBar::Generation);
    f.Required("animator", &RhinoHasHealthBar::animator);
    f.Required("spawnParent", &RhinoHasHealthBar::spawnParent);
    f.Required("hitBoxCollider", &RhinoHasHealthBar::hitBoxCollider);
    f.Field("colliders", &RhinoHasHealthBar::colliders);
    f.Required("lightsaber", &RhinoHasHealthBar::lightsaber);
    f.Required("Colors", &RhinoHasHealthBar::Colors);
    f.Required("skin", &RhinoHasHealthBar::skin);
    f.Field("Skins", &RhinoHasHealthBar::Skins);
    f.Required("impulseSource_Big", &RhinoHasHealthBar::impulseSource_Big);
    f.Field("impulseWait", &RhinoHasHealthBar::impulseWait);
    f.Required("heart", &RhinoHasHealthBar::heart);
}

void RhinoHasHealthBar::Destroy() {
    MarkBroken(*HPDisplayObj);
    PlayExplosion();
    animator->SetTrigger("Open");
    SoundManager::PlaySound(Sfx::RhinoPop);
    // The hit box of the closed rhino goes, and the opened shell stays solid through colliders of
    // its own.
    hitBoxCollider->SetEnabled(false);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(true);
    heart->SetActive(true);
    if (Generation < kLastGeneration) {
        SpawnNextRhino();
    } else {
        SpawnLightsaber();
    }
    StartRoutine(ShakeAsTheShellLands());
}

// Durability doubles with each generation: 1 at 0, 8 at 3 and 32 at 5, where 100 health takes 3200
// damage to remove. `Colors` needs an entry for every generation up to the last, since `at` throws
// beyond its end.
void RhinoHasHealthBar::SetGeneration(int generation) {
    Generation = generation;
    Durability = std::exp2(static_cast<float>(generation));
    const auto light = [glow = Colors.at(generation)](MeshRenderer& renderer) {
        renderer.OwnMaterial().SetKeyword("_EMISSION", true);
        renderer.OwnMaterial().SetColor("_EmissionColor", glow);
    };
    light(*skin);
    for (const Ref<MeshRenderer>& renderer : Skins) light(*renderer);
}

void RhinoHasHealthBar::SpawnNextRhino() const {
    Object& next = Instantiate(Prefab::Load("Prefabs/City Residents/Rhino Total"), spawnParent);
    next.SetLocalPose(kZero, kNoRotation);
    next.SetLocalScale(kOne);
    // The component is looked for on the first child of the prefab's root, so that child's place
    // in the prefab matters. The new rhino gets its durability and glow here, not from its own
    // `Destroy`.
    next.Child(0)->GetComponent<RhinoHasHealthBar>()->SetGeneration(Generation + 1);
}

void RhinoHasHealthBar::SpawnLightsaber() const {
    Object& saber = Instantiate(lightsaber, spawnParent);
    saber.SetLocalPose({0, 0.3f, 0}, Euler(0, 180, 0));
    // Cancels the parent's scale, so the saber keeps its prefab size: under a parent of 0.25, a
    // scale of 1 becomes 4 and shows as 1 again. Only x is read, so the parent must be scaled
    // evenly and not to zero.
    saber.SetLocalScale(saber.LocalScale() / spawnParent->WorldScale().x);
    SteamAchievements::Unlock(ACHVType::Rhinosaber);
}

Routine RhinoHasHealthBar::ShakeAsTheShellLands() {
    // A fixed wait stands for the fall of the shell, so it must be retuned if the opening clip
    // changes length.
    co_await WaitSeconds(impulseWait);
    impulseSource_Big->GenerateImpulse();
    SoundManager::PlaySound_PitchRandom(Sfx::BigImpact, 10);
}

}  // namespace game
