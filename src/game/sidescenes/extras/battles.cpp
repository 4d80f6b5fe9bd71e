// The dolphins' hovering and the tornado. Only content names them.

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_hitbox.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

/// A damped spring toward the creature's height.
class DolphinPosition : public UpdateFromEx {
public:
    static void Describe(Fields<DolphinPosition>& f) {
        f.Field("m_speed", &DolphinPosition::m_speed);
        f.Field("m_attenuation", &DolphinPosition::m_attenuation);
    }

    void UpdateMe() override {
        const Vec3 position = Owner().Position();
        m_velocity = m_attenuation * (m_velocity + m_speed * (BrambokManager::DPosition().y - position.y));
        Owner().SetPosition(position + kUp * (m_velocity * Time::Delta()));
    }

private:
    float m_speed = 5, m_attenuation = 0.5f, m_velocity = 0;
};

REGISTER_TYPE(DolphinPosition);

/// Throws out a penguin and a shark in turn.
class Tornado : public UpdateFromEx {
public:
    static void Describe(Fields<Tornado>& f) {
        f.Field("interval", &Tornado::interval);
        f.Field("headWaitTime", &Tornado::headWaitTime);
        f.Required("spawnPosition_shark", &Tornado::spawnPosition_shark);
        f.Required("spawnPosition_penguin", &Tornado::spawnPosition_penguin);
        f.Required("shark", &Tornado::shark);
        f.Required("penguin", &Tornado::penguin);
        f.Watch("currentCount", &Tornado::currentCount);
        f.Required("spawnParent", &Tornado::spawnParent);
        f.Required("head", &Tornado::head);
        f.Field("maxEnemyCount", &Tornado::maxEnemyCount);
        f.Action("DieTornade", &Tornado::DieTornade);
    }

    void UpdateMe() override {
        if (Time::Now() - lastSpawnTime <= interval) return;
        lastSpawnTime = Time::Now();
        Spawn();
    }

    void DieTornade() {
        if (const auto enemies = EnemyManager::Instance()) enemies->DieTornadeCheck();
    }

private:
    void OnEnable() override {
        UpdateFromEx::OnEnable();
        head->SetActive(false);
        After(headWaitTime, [this] {
            head->SetActive(true);
            lastSpawnTime = Time::Now();
        });
    }

    void Spawn() {
        const bool isPenguin = ++currentCount % 2 == 1;
        if (std::ssize(spawnParent->Children()) >= maxEnemyCount) return;
        const Object& from = isPenguin ? *spawnPosition_penguin : *spawnPosition_shark;
        Instantiate(isPenguin ? penguin : shark, from.Position(), from.Rotation(), spawnParent);
    }

    float interval = 1, headWaitTime = 1;  // seconds
    float lastSpawnTime = 0;
    Ref<Object> spawnPosition_shark, spawnPosition_penguin;
    Prefab shark, penguin;
    int currentCount = 0;  // attempts, whether or not there was room
    Ref<Object> spawnParent, head;
    int maxEnemyCount = 20;
};

REGISTER_TYPE(Tornado);

/// The updraft, which lifts each part of the creature's ragdoll while that part is inside it.
class TornadeUp : public UpdateFromEx {
public:
    static void Describe(Fields<TornadeUp>& f) {
        f.Field("power", &TornadeUp::power);
        f.Watch("lifted", [](TornadeUp& up) { return static_cast<int>(up.inside.size()); });
    }

    void FixedUpdateMe() override {
        for (const Part& part : inside) {
            if (part.body) part.body->AddForce(kUp * power, ForceMode::VelocityChange);
        }
    }

private:
    // Nothing reports leaving a trigger that is off.
    void OnDisable() override {
        UpdateFromEx::OnDisable();
        inside.clear();
    }
    void OnTriggerEnter(Collider& other) override {
        const Ref<Rigidbody> body = Lifted(other);
        if (!body) return;
        const auto found = Find(body);
        if (found != inside.end()) {
            ++found->colliders;
        } else {
            inside.push_back({body, 1});
        }
    }
    void OnTriggerExit(Collider& other) override {
        const auto found = Find(Lifted(other));
        if (found != inside.end() && --found->colliders == 0) inside.erase(found);
    }
    static Ref<Rigidbody> Lifted(Collider& other) {
        return other.GetComponent<DHitbox>() ? Ref<Rigidbody>() : other.AttachedRigidbody();
    }

    // A body with colliders in the updraft, and how many of them are in.
    struct Part {
        Ref<Rigidbody> body;
        int colliders = 0;
    };
    std::vector<Part>::iterator Find(const Ref<Rigidbody>& body) {
        return std::ranges::find(inside, body, &Part::body);
    }

    float power = 0;  // metres a second, each step
    std::vector<Part> inside;
};

REGISTER_TYPE(TornadeUp);

/// The funnel, which hurts the creature and throws it straight up.
class EnemyHitColliderSpecialTornade : public Behaviour {
public:
    static void Describe(Fields<EnemyHitColliderSpecialTornade>& f) {
        f.Field("power", &EnemyHitColliderSpecialTornade::power);
        f.Field("enemyType", &EnemyHitColliderSpecialTornade::enemyType);
        f.Field("attackIndex", &EnemyHitColliderSpecialTornade::attackIndex);
    }

private:
    void Start() override {
        eAttack = DataAssetManager::EnemyData().EnemyList[enemyType].EnemyAttackList.at(attackIndex);
    }
    // The throw goes with the one blow: the hit box would refuse a second so soon.
    void OnTriggerEnter(Collider& other) override {
        if (!DamageManager::DamageFromEnemy(other, eAttack, Owner().Position())) return;
        DamageManager::BlowOff(kUp, DataAssetManager::Constant().FORCE_LARGE * power);
    }

    float power = 1;
    EnemyType enemyType = EnemyType::DLC_Shark;
    int attackIndex = 1;
    EnemyAttack eAttack;
};

REGISTER_TYPE(EnemyHitColliderSpecialTornade);

}  // namespace game
