/*
 * Plays short effects either on one of two shared sources or on a pool of placed ones, and turns
 * volumes of 0 to 1 into mixer decibels. The static calls find the manager through Instance() and
 * hand Play the shared source to use; Play drops an empty clip and picks the route. Start fills
 * the pool, TakePooledSource hands sources out and Update puts finished ones to sleep. Volume
 * links VolumeChange to Update, which mutes the effect group at time scale 0 and restores that
 * level afterwards. SceneLoadStart and OnSceneLoaded work as a pair on the listener's volume.
 */
#include "game/shell/audio/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

constexpr float kQuietestLevel = -18;  // decibels; anything lower is silence

void OnSceneLoaded(const std::string& /*scene*/, LoadMode mode) {
    Log("SceneLoaded");
    // An additive load keeps the present scene, so it must not end the mute that SceneLoadStart
    // began.
    if (mode == LoadMode::Additive) return Log("SceneLoaded Additive");
    Log("SceneLoaded Single");
    const Settings* settings = SettingsManager::DSettings();
    AudioListener::SetVolume(settings ? settings->Volume : 1);
}

}  // namespace

REGISTER_TYPE(SoundManager);

// With `percent` at 10 the result lies between 0.9 and 1.1.
float RandomPitch(float percent) {
    return 1 + Random().Range(-percent / 100, percent / 100);
}

SoundChoice::SoundChoice(int index) {
    // Without a sound manager the table is not read at all; the clip stays empty, as it does for
    // an index out of range.
    if (!SoundManager::Instance()) return;
    const auto& list = DataAssetManager::EffectData().SFXList;
    if (index >= 0 && index < std::ssize(list)) clip = list[index];
}

void SoundManager::Describe(Fields<SoundManager>& f) {
    f.Field("objectPoolLength", &SoundManager::objectPoolLength);
    f.Field("soundDistance", &SoundManager::soundDistance);
    f.Field("audioMixer_SE", &SoundManager::audioMixer_SE);
    f.Field("Volume", &SoundManager::Volume);
    f.Required("pool_OneShot", &SoundManager::pool_OneShot);
    f.Required("pool_OneShot_Soft", &SoundManager::pool_OneShot_Soft);
    f.Field("spatialBlend", &SoundManager::spatialBlend);
    f.Watch("pool", &SoundManager::pool);
    f.Action("VolumeChange", &SoundManager::VolumeChange);
}

void SoundManager::OnEnable() {
    Scenes::Loaded().Add(*this, OnSceneLoaded);
}

void SoundManager::OnDisable() {
    Scenes::Loaded().Remove(*this);
}

void SoundManager::Start() {
    for (int i = 0; i < objectPoolLength; ++i) {
        Object& holder = Object::Create("Sound Effect", Owner());
        holder.SetActive(false);
        AudioSource& source = holder.AddComponent<AudioSource>();
        source.spatialBlend = spatialBlend;
        source.minDistance = soundDistance;
        source.group = audioMixer_SE;
        pool.emplace_back(source);
    }
}

void SoundManager::Update() {
    ReturnFinishedSources();
    // The mixer is written only when the time scale changes, so a running game does not set the
    // level every frame.
    if (Time::Scale() == lastTimeScale) return;
    lastTimeScale = Time::Scale();
    Service<AudioMixer>().SetLevel(MixerGroup::SE, lastTimeScale == 0 ? AudioMixer::kSilence : Volume);
}

void SoundManager::PlaySound(const SoundChoice& sound, float pitch, Vec3 position) {
    if (const auto self = Instance()) self->Play(*self->pool_OneShot, sound.clip, pitch, position);
}

void SoundManager::PlaySound_Soft(const SoundChoice& sound, float pitch, Vec3 position) {
    if (const auto self = Instance()) self->Play(*self->pool_OneShot_Soft, sound.clip, pitch, position);
}

void SoundManager::PlaySound_PitchRandom(const SoundChoice& sound, float randomPercent, Vec3 position) {
    PlaySound(sound, RandomPitch(randomPercent), position);
}

void SoundManager::PlaySound_PitchRandom_Soft(const SoundChoice& sound, float randomPercent, Vec3 position) {
    PlaySound_Soft(sound, RandomPitch(randomPercent), position);
}

void SoundManager::Play(AudioSource& shared, const Asset<AudioClip>& clip, float pitch, Vec3 position) {
    if (!clip) return;
    // Until Start has run, or with objectPoolLength at 0, the pool is empty and placed sounds fall
    // back to the shared source too.
    if (position == kZero || pool.empty()) return shared.PlayOneShot(clip, 1, pitch);
    AudioSource& source = TakePooledSource();
    source.Owner().SetPosition(position);
    // Copying the shared source's level is what keeps a soft sound soft when it has a place.
    source.volume = shared.volume;
    source.pitch = pitch;
    source.SetClip(clip);
    source.Play();
}

AudioSource& SoundManager::TakePooledSource() {
    auto taken =
        std::ranges::find_if(pool, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    // With every source busy the front one, taken longest ago, is cut off and reused. The pool
    // must not be empty here; Play checks that first.
    if (taken == pool.end()) taken = pool.begin();
    // Moves the taken source to the back and keeps the rest in order: taking B from A B C D leaves
    // A C D B.
    std::rotate(taken, taken + 1, pool.end());
    pool.back()->Owner().SetActive(true);
    return *pool.back();
}

void SoundManager::ReturnFinishedSources() {
    for (const Ref<AudioSource>& source : pool) {
        if (source->IsLive() && !source->IsPlaying()) source->Owner().SetActive(false);
    }
}

void SoundManager::SetAudioMixer(AudioSource& source) {
    if (const auto self = Instance()) source.group = self->audioMixer_SE;
}

void SoundManager::VolumeChange(const std::string& soundName, float volume) {
    const auto self = Instance();
    if (!self) return;
    const std::optional<int> number = NamesOf(MixerGroup()).ValueOf(soundName);
    if (!number) return LogError("there is no mixer group \"{}\"", soundName);

    const auto group = static_cast<MixerGroup>(*number);
    float level = LerpUnclamped(Volume_MIN, Volume_MAX, volume);
    // A volume of 0.5 gives -10 decibels and stays; 0.05 gives -19, which is under the limit and
    // becomes silence.
    if (level < kQuietestLevel) level = AudioMixer::kSilence;
    Service<AudioMixer>().SetLevel(group, level);
    if (group == MixerGroup::SE) self->Volume = level;
}

void SoundManager::SceneLoadStart() {
    Log("SceneLoadStart");
    AudioListener::SetVolume(0);
}

}  // namespace game
