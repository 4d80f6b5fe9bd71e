/*
 * Passes a blow on one part of the body to the `EnemyController` above it, scaled by that part's
 * `Durability`. The subclasses change the enemy's looks first and then take the same path. They
 * differ only in `MaterialChange`, which the second one extends with a change of face.
 */
#include "game/combat/damage/enemy_hit_box.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {

REGISTER_TYPE(EnemyHitBox);

void EnemyHitBox::Describe(Fields<EnemyHitBox>& f) {
    f.Field("Durability", &EnemyHitBox::Durability);
}

Ref<EnemyController> EnemyHitBox::EnemyControllerScript() {
    // Looked up on first use and then kept. A search that finds nothing is repeated at the next
    // call.
    if (!enemyController) enemyController = GetComponentInParent<EnemyController>();
    return enemyController;
}

Object& EnemyHitBox::EnemyObject() {
    // Only for a hit box that has a controller above it, since the result is dereferenced.
    return EnemyControllerScript()->Owner();
}

bool EnemyHitBox::GetDamage(float damage, float interval, bool ragdoll) {
    const auto enemy = EnemyControllerScript();
    // With a `Durability` of 2 a blow of 50 arrives as 25, and with 0.5 as 100. It must not be 0.
    if (enemy) return enemy->GetDamage(damage / Durability, interval, ragdoll);
    LogError("エネミーエラー　: {}", Owner().Name());
    return false;
}

/// Dresses the enemy in its next material at every blow, even one that does no damage.
class HitMaterialChanger : public EnemyHitBox {
public:
    static void Describe(Fields<HitMaterialChanger>& f) {
        f.Required("skinnedMeshRenderer", &HitMaterialChanger::skinnedMeshRenderer);
        f.Required("materials", &HitMaterialChanger::materials);
        f.Field("currentIndex", &HitMaterialChanger::currentIndex);
    }

    using EnemyHitBox::GetDamage;
    // Overriding this overload would hide the shorter one, hence the using-declaration. The
    // shorter one calls this virtual function with an interval of 0, so its blows change the
    // material too.
    bool GetDamage(float damage, float interval, bool ragdoll) override {
        MaterialChange();
        return EnemyHitBox::GetDamage(damage, interval, ragdoll);
    }

protected:
    virtual void MaterialChange() {
        // Steps before it applies: from index 0, three materials appear in the order 1, 2, 0. The
        // list needs at least one entry, or `at` throws.
        if (++currentIndex >= std::ssize(materials)) currentIndex = 0;
        skinnedMeshRenderer->SetMaterial(materials.at(currentIndex));
    }

private:
    Ref<MeshRenderer> skinnedMeshRenderer;
    std::vector<SharedMaterial> materials;
    int currentIndex = 0;
};

REGISTER_TYPE(HitMaterialChanger);

/// Also swaps between two faces.
class HitMaterialChangerWithFace : public HitMaterialChanger {
public:
    static void Describe(Fields<HitMaterialChangerWithFace>& f) {
        f.Required("Faces", &HitMaterialChangerWithFace::Faces);
    }

private:
    void MaterialChange() override {
        HitMaterialChanger::MaterialChange();
        // Starts from 0, so the first blow shows `Faces[1]` and hides `Faces[0]`, and the next one
        // reverses that.
        index = (index + 1) % 2;
        Faces[index]->SetActive(true);
        Faces[1 - index]->SetActive(false);
    }

    std::array<Ref<Object>, 2> Faces;
    int index = 0;
};

REGISTER_TYPE(HitMaterialChangerWithFace);

}  // namespace game
