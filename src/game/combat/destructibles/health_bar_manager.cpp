/*
 * Lends a fixed pool of health bars to whatever was damaged last. A slot number ties together
 * three vectors: the bar, its target and the time it has left. A display request picks a slot and
 * fills all three, and the update counts the time down and gives the bar back.
 */
#include "game/combat/destructibles/health_bar_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/widgets/bar.h"
#include "kits/floating_text/floating_text.h"
#include "kits/floating_text/follow_object.h"

namespace game {
namespace {

constexpr float kEmptyBarTime = 0.1f;  // seconds
constexpr int kFull = 100;

}  // namespace

REGISTER_TYPE(HealthBarManager);

void HealthBarManager::Describe(Fields<HealthBarManager>& f) {
    f.Required("healthBarPrefab", &HealthBarManager::healthBarPrefab);
    f.Field("displayTime", &HealthBarManager::displayTime);
    f.Field("objectPoolLength", &HealthBarManager::objectPoolLength);
}

void HealthBarManager::Awake() {
    SceneSingleton::Awake();
    for (int i = 0; i < objectPoolLength; ++i) {
        Object& bar = Instantiate(healthBarPrefab, Owner());
        bar.SetName("HealthBar");
        bar.SetActive(false);
        pool.push_back(bar.GetComponent<UIBar>());
    }
    // Sized from the pool itself, so that one slot number is valid in all three vectors.
    currentDisplayTarget.resize(pool.size());
    displayTimeCounter.resize(pool.size());
}

void HealthBarManager::DisplayHealthBar(Object& target, int hp, float damage, bool /*isEnemy*/) {
    if (const auto texts = FindObjectOfType<FloatingTextManager>(); texts && damage >= 0) {
        texts->Add(ShortNumber(damage), target, "default");
    }
    if (const auto self = Instance()) self->Show(self->SlotFor(target), target, hp);
}

// Looks first for a bar already on this target, so repeated blows refresh it instead of taking a
// second one. Next comes a hidden bar. If all are busy, slot 0 is taken from its target: with five
// bars showing, a sixth target gets the first. The pool must therefore hold at least one bar.
size_t HealthBarManager::SlotFor(Object& target) const {
    for (size_t slot = 0; slot < pool.size(); ++slot) {
        if (currentDisplayTarget[slot].Get() == &target) return slot;
    }
    for (size_t slot = 0; slot < pool.size(); ++slot) {
        if (!pool[slot]->Owner().ActiveSelf()) return slot;
    }
    Log("HealthBarのプールサイズが足りていません");
    return 0;
}

void HealthBarManager::Show(size_t slot, Object& target, int hp) {
    UIBar& bar = *pool.at(slot);
    bar.Owner().SetActive(true);
    bar.GetComponent<UIFollowObject>()->Follow(target);
    bar.SetValue(hp);
    currentDisplayTarget[slot] = target;
    displayTimeCounter[slot] = hp > 0 ? displayTime : kEmptyBarTime;
}

void HealthBarManager::Update() {
    for (size_t slot = 0; slot < pool.size(); ++slot) {
        // A bar whose time runs out in this update is hidden in the next one.
        if (displayTimeCounter[slot] > 0) {
            displayTimeCounter[slot] -= Time::Delta();
        } else if (pool[slot]->Owner().ActiveSelf()) {
            // Refilled before it is hidden, so the next target does not inherit this one's level.
            pool[slot]->SetValue(kFull);
            pool[slot]->Owner().SetActive(false);
            currentDisplayTarget[slot] = nullptr;
        }
    }
}

}  // namespace game
