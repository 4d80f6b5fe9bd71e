/*
 * Swaps the picture on an enemy's screen at a fixed interval and plays the voice that belongs to
 * the chosen entry. The first update sets up the data and starts on a random entry; later ones
 * step through the table in order, with noise in between.
 */
#include "game/combat/special_enemies/tv_man.h"

#include "engine/content/describe.h"
#include "engine/graphics/renderer.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

constexpr size_t kScreenSlot = 1;

}  // namespace

REGISTER_TYPE(TVMan);

void TVMan::Describe(Fields<TVMan>& f) {
    f.Required("tvMeshRenderer", &TVMan::tvMeshRenderer);
    f.Watch("currentTVIndex", &TVMan::currentTVIndex);
    f.Action("PlayVoice", &TVMan::PlayVoice);
}

void TVMan::Awake() {
    EnemyController::Awake();
    SetUpdateOrder(ApplicationUpdateOrder::TVMan);
}

void TVMan::UpdateMe() {
    if (!isInitialized) Initialize();
    // The clock restarts when the noise begins, so the interval includes it: 10 seconds with 1 of
    // noise leaves the picture on for 9.
    if (Time::Now() - lastChangedTime <= tVManData->TVChangeInterval) return;
    lastChangedTime = Time::Now();
    StartRoutine(ChangeTV(false));
}

void TVMan::Initialize() {
    isInitialized = true;
    tVManData = &DataAssetManager::TVManData();
    lastChangedTime = Time::Now();
    StartRoutine(ChangeTV(true));
}

Routine TVMan::ChangeTV(bool isRandom) {
    Show(tVManData->TVNoiseMaterial);
    co_await WaitSeconds(tVManData->TVNoiseTime);
    const int count = static_cast<int>(tVManData->TVManAssets.size());
    // An empty table leaves the noise showing and avoids a remainder by zero.
    if (count == 0) co_return;
    currentTVIndex = isRandom ? Random().Range(0, count) : (currentTVIndex + 1) % count;
    Show(tVManData->TVManAssets[currentTVIndex].TMaterial);
}

void TVMan::Show(const SharedMaterial& picture) {
    tvMeshRenderer->SetMaterial(picture, kScreenSlot);
}

void TVMan::GetDamage(float damage) {
    EnemyController::GetDamage(damage);
    PlayVoice();
}

void TVMan::PlayVoice() const {
    // The data pointer is null until the first update, so earlier damage is silent. During noise
    // the index still names the previous entry.
    if (!isInitialized || tVManData->TVManAssets.empty()) return;
    SoundManager::PlaySound_OneShot_Soft(tVManData->TVManAssets[currentTVIndex].TVoice);
}

}  // namespace game
