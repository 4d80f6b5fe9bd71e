/*
 * Carries out an enemy's summons, missile volleys and explosion when those actions are called by
 * name. Missiles take two steps: a spawn action creates one and keeps a reference to it, and a
 * later go action marks the kept ones active and forgets them. Destroying the owner goes through
 * the same launch. Both summoning actions share one helper, which checks how crowded the fight is
 * before it asks the enemy manager for more.
 */
#include <utility>

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/combat/effects/effect_manager.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/combat/projectiles/chasing_missiles.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/audio/sound_manager.h"

namespace game {
namespace {

constexpr int kSheepInAFlock = 3;
constexpr int kTooManyForSheep = 20;  // enemies counted
constexpr size_t kRoomForOthers = 4;  // objects under the enemies' parent

}  // namespace

/// What the muscle sheep's animation events do: summon, load and launch missiles, and explode.
class SheepMuscle : public Behaviour {
public:
    static void Describe(Fields<SheepMuscle>& f) {
        f.Required("sheepSpawnTransform", &SheepMuscle::sheepSpawnTransform);
        f.Field("spawnEnemyType", &SheepMuscle::spawnEnemyType);
        f.Field("Voices", &SheepMuscle::Voices);
        f.Field("spawnSound", &SheepMuscle::spawnSound);
        f.Required("sheepMissile", &SheepMuscle::sheepMissile);
        f.Required("SpawnPositions", &SheepMuscle::SpawnPositions);
        f.Required("explosion", &SheepMuscle::explosion);
        f.Required("explosionAudio", &SheepMuscle::explosionAudio);
        f.Required("voice", &SheepMuscle::voice);
        // The leading underscore belongs to the action name alone, so a caller by name must match
        // this string and not the method's name.
        f.Action("_SheepSpawn", &SheepMuscle::SheepSpawn);
        f.Action("_SheepSpawn2", &SheepMuscle::SheepSpawn2);
        f.Action("_SheepMissileSpawn", &SheepMuscle::SheepMissileSpawn);
        f.Action("_SheepMissileGo", &SheepMuscle::SheepMissileGo);
        f.Action("SheepExplosion", &SheepMuscle::SheepExplosion);
        f.Action("AttackVoicePlay", &SheepMuscle::AttackVoicePlay);
    }

    void SheepSpawn() { Summon(1); }
    void SheepSpawn2() {
        AttackVoicePlay();
        Summon(kSheepInAFlock);
    }

    void SheepMissileSpawn() {
        if (SpawnPositions.empty()) return;
        // The index runs on from volley to volley and is wrapped only here: with three positions,
        // spawns use 0, 1, 2 and then 0 again. The check for an empty list above also keeps the
        // remainder from dividing by zero.
        const Object& place = *SpawnPositions[currentSpawnIndex++ % SpawnPositions.size()];
        Object& missile = Instantiate(sheepMissile, place.Position(), place.Rotation(),
                                      SpawnParentManager::Instance()->Enemies);
        SheepMissiles.push_back(missile.GetComponent<SheepMissile>());
    }

    void SheepMissileGo() {
        AttackVoicePlay();
        Launch();
        SoundManager::PlaySound(Sfx::StretchOut, 1, Owner().Position());
    }

    void SheepExplosion() {
        AttackVoicePlay();
        explosion->Play();
        explosionAudio->Play();
    }

    void AttackVoicePlay() {
        if (!Voices.empty()) voice->PlayOneShot(Random().Pick(Voices));
    }

private:
    void Start() override { sheepPrefab = EnemyManager::EnemyPrefabFromType(spawnEnemyType); }
    // A missile only ages in flight, so one left waiting would hang in the air for good.
    void OnDestroy() override { Launch(); }

    void Launch() {
        // Exchanging empties the list before the loop starts, so each missile is launched once and
        // a second call finds nothing to do.
        for (const Ref<SheepMissile>& missile : std::exchange(SheepMissiles, {})) {
            if (missile) missile->IsActive = true;
        }
    }

    // The count applies to sheep only; a different enemy type comes singly, even from SheepSpawn2.
    // The sound and the effect play whether or not the limit lets anything spawn.
    void Summon(int sheep) {
        SoundManager::PlaySound(Sfx::SheepSummon);
        EnemyManager& enemies = *EnemyManager::Instance();
        if (spawnEnemyType == EnemyType::Sheep) {
            // The limit is tested before the flock is added: at 19 enemies a flock of three is
            // still requested, which could bring the count to 22.
            if (enemies.EnemyCount < kTooManyForSheep)
                enemies.EnemySpawn(*sheepSpawnTransform, spawnEnemyType, sheep);
        } else if (SpawnParentManager::Instance()->Enemies->Children().size() <= kRoomForOthers) {
            // Other types are limited by the children of the enemies' parent instead of
            // EnemyCount. Missiles are created with that same parent, so they use up room too.
            enemies.EnemySpawn(*sheepSpawnTransform, spawnEnemyType, 1);
        }
        EffectManager::EffectPlay(EffectType::SheepSummon, sheepSpawnTransform->Position());
    }

    Ref<Object> sheepSpawnTransform;
    Prefab sheepPrefab;
    EnemyType spawnEnemyType = EnemyType::Sheep;
    std::vector<Asset<AudioClip>> Voices;
    Asset<AudioClip> spawnSound;  // a summons plays the shared sound instead
    Prefab sheepMissile;
    std::vector<Ref<Object>> SpawnPositions;
    Ref<ParticleSystem> explosion;
    Ref<PitchRandomizer> explosionAudio;
    Ref<AudioSource> voice;
    std::vector<Ref<SheepMissile>> SheepMissiles;  // waiting to be launched
    size_t currentSpawnIndex = 0;
};
REGISTER_TYPE(SheepMuscle);

}  // namespace game
