/*
 * Chooses the clip for the scene's single audio source and controls its volume. Most requests end
 * in PlayBGM with a clip, which ignores one that is already playing, and otherwise restores the
 * base volume, restarts the source and raises BGMChanged. BGM_Normal is what level E plays; the
 * jukebox and the extra battles put their own clip there, so that later returns to calm lead back
 * to them until they stop. Volume changes share one fade, so a new one replaces the old.
 */
#include "game/shell/audio/bgm_manager.h"

#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "game/city/eras/era_manager.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scenes/scene_name.h"

namespace game {
namespace {

// A position within BGM_BossDeer, used to start the clip past its entrance.
constexpr float kBossDeerEntranceSeconds = 23;
constexpr float kFadeOutSeconds = 3;

bool IsFuture() {
    return EraManager::CurrentEra() == EraType::Future;
}

bool IsExtraMusic(const Asset<AudioClip>& clip) {
    return clip == BGMManager::BGM().BGM_DLC || clip == BGMManager::BGM().BGM_DLC_2;
}

/// With no enemies left the town is calm, whatever its level.
DisasterLevel LevelToReturnTo() {
    const auto enemies = EnemyManager::Instance();
    const auto thrill = ThrillManager::Instance();
    // With three enemies left at level C this gives C; with none, or without either manager, it
    // gives E.
    return enemies && thrill && enemies->EnemyCount > 0 ? thrill->CurrentDisasterLV : DisasterLevel::E;
}

}  // namespace

REGISTER_TYPE(BGMManager);

void BGMManager::Describe(Fields<BGMManager>& f) {
    f.Field("fadeTime", &BGMManager::fadeTime);
    f.Watch("BGM_Normal", &BGMManager::BGM_Normal);
    f.Watch("IsOriginalVolume", &BGMManager::IsOriginalVolume);
    f.Action("InitBGM_Normal", &BGMManager::InitBGM_Normal);
    f.Action("PlayBGM", static_cast<void (*)(DisasterLevel)>(&BGMManager::PlayBGM));
}

const BGM& BGMManager::BGM() {
    return DataAssetManager::EffectData().BGM;
}

void BGMManager::Awake() {
    SceneSingleton::Awake();
    _audioSource = GetComponent<AudioSource>();
    // Read before any fade can touch the source, since this is the level that
    // ChangeBGMVolume_Original goes back to.
    audioVolumeOriginal = _audioSource->volume;
}

void BGMManager::Restart(const Asset<AudioClip>& clip, float time) {
    _audioSource->SetClip(clip);
    _audioSource->SetTime(time);
    _audioSource->Play();
}

void BGMManager::PlayBGM(const Asset<AudioClip>& clip, float time) {
    const auto self = Instance();
    // Repeated requests do not start the track over. A clip that is held but no longer playing
    // does start again, from the given time.
    if (!self || (self->Holds(clip) && self->_audioSource->IsPlaying())) return;
    self->ChangeBGMVolume_Original();
    self->Restart(clip, time);
    self->BGMChanged.Invoke();
}

void BGMManager::PlayBGM(DisasterLevel disasterLevel) {
    const auto self = Instance();
    if (!self) return;
    switch (disasterLevel) {
        case DisasterLevel::E: return PlayBGM(self->BGM_Normal, 0);
        case DisasterLevel::D: return PlayBGM(IsFuture() ? BGM().BGM_D_Future : BGM().BGM_D, 0);
        case DisasterLevel::C: return PlayBGM(IsFuture() ? BGM().BGM_C_Future : BGM().BGM_C, 0);
        case DisasterLevel::B: return PlayBGM(IsFuture() ? BGM().BGM_B_Future : BGM().BGM_B, 0);
        case DisasterLevel::A: return PlayBGM(BGM().BGM_A, 0);
        // Level S starts nothing, so the current music runs on.
        case DisasterLevel::S: return;
    }
}

void BGMManager::InitBGM_Normal() {
    // Changes only what counts as normal; nothing is heard until something plays level E or
    // BGM_Normal.
    if (const auto self = Instance()) self->BGM_Normal = IsFuture() ? BGM().BGM_Future : BGM().BGM_E;
}

void BGMManager::PlayBGM_Title() {
    PlayBGM(BGM().BGM_Title, 0);
}

void BGMManager::PlayBGM_WARP() {
    PlayBGM(BGM().BGM_WARP, 0);
}

void BGMManager::PlayBGM_KOALA() {
    PlayBGM(BGM().BGM_KOALA, 0);
}

void BGMManager::PlayBGM_KOALA_DIED() {
    const auto self = Instance();
    // If other music has taken over since, neither it nor the health bar is touched.
    if (!self || !self->Holds(BGM().BGM_KOALA)) return;
    BossHPManager::HideHealthBar();
    // During an extra battle E means that battle's clip, so the number of enemies left does not
    // matter.
    PlayBGM(IsNormalBGM_DLC() ? DisasterLevel::E : LevelToReturnTo());
}

void BGMManager::PlayBGM_BossDog() {
    PlayBGM(BGM().BGM_BossDog, 0);
}

void BGMManager::PlayBGM_BossDeer() {
    PlayBGM(BGM().BGM_BossDeer, 0);
}

void BGMManager::PlayBGM_BossDeer2(bool isCredit) {
    if (const auto self = Instance())
        self->Restart(BGM().BGM_BossDeer_2, isCredit ? 0 : self->_audioSource->Time());
}

void BGMManager::PlayBGM_BossDeer_Skip() {
    const auto self = Instance();
    if (!self) return;
    self->ChangeBGMVolume_Original();
    // The clip may be playing its entrance already, and PlayBGM would then ignore the request, so
    // the jump is made directly.
    self->Restart(BGM().BGM_BossDeer, kBossDeerEntranceSeconds);
}

void BGMManager::PlayBGM_Credits() {
    const auto self = Instance();
    if (!self) return;
    // Needed here because PlayBGM_BossDeer2 leaves the volume alone, and PlayBGM does too when its
    // clip is already on.
    self->ChangeBGMVolume_Original();
    const std::string& scene = Scenes::ActiveName();
    if (scene == SceneName::Hospital) PlayBGM_BossDeer2(true);
    if (scene == SceneName::Credits) PlayJuke();
    if (scene == SceneName::CityFutureBossDeer2) PlayBGM(BGM().BGM_Suspence, 0);
}

void BGMManager::PlayJuke() {
    const auto self = Instance();
    if (!self) return;
    self->BGM_Normal = BGM().BGM_Juke;
    PlayBGM(self->BGM_Normal, 0);
}

void BGMManager::StopJuke() {
    const auto self = Instance();
    if (!self) return;
    // The normal music has to be put back first, or the next line would ask for the jukebox clip
    // again. If a level's music is on, only the normal music changes.
    if (self->BGM_Normal == BGM().BGM_Juke) InitBGM_Normal();
    if (self->Holds(BGM().BGM_Juke)) PlayBGM(self->BGM_Normal, 0);
}

void BGMManager::PlayDLC(bool isBoth, bool sameTime) {
    const auto self = Instance();
    if (!self) return;
    self->BGM_Normal = isBoth ? BGM().BGM_DLC_2 : BGM().BGM_DLC;
    // A second extra battle joining at 40 seconds into BGM_DLC starts BGM_DLC_2 at 40 seconds.
    // Without either flag the clip starts from 0.
    PlayBGM(self->BGM_Normal, isBoth || sameTime ? self->_audioSource->Time() : 0);
}

void BGMManager::StopDLC() {
    const auto self = Instance();
    if (!self) return;
    if (IsNormalBGM_DLC()) InitBGM_Normal();
    if (IsExtraMusic(self->_audioSource->Clip())) PlayBGM(LevelToReturnTo());
}

bool BGMManager::IsNormalBGM_DLC() {
    const auto self = Instance();
    return self && IsExtraMusic(self->BGM_Normal);
}

void BGMManager::StopBGM() {
    if (const auto self = Instance()) self->_audioSource->Pause();
}

void BGMManager::ResumeBGM() {
    if (const auto self = Instance()) self->_audioSource->UnPause();
}

void BGMManager::DeleteBGM() {
    // The clip stays on the source, so Holds still recognises it.
    if (const auto self = Instance()) self->_audioSource->Stop();
}

void BGMManager::PlayInDead() {
    const auto self = Instance();
    if (!self) return;
    // With the clip gone, PlayBGM_KOALA_DIED, StopJuke and StopDLC no longer find their track on
    // the source, and so do not start music again.
    self->_audioSource->SetClip({});
    SoundManager::PlaySound(Sfx::Death);
}

bool BGMManager::IsOriginalVolume() const {
    // The type needs its namespace here, because inside the class BGM names the function.
    const game::BGM& music = BGM();
    return Holds(BGM_Normal) || Holds(music.BGM_KOALA) || Holds(music.BGM_BossDog) ||
           Holds(music.BGM_BossDeer) || Holds(music.BGM_BossDeer_2) || IsExtraMusic(_audioSource->Clip());
}

void BGMManager::ChangeBGMVolume(float volume) {
    // For these tracks a request to go quiet sets the base volume at once instead of fading.
    if (IsOriginalVolume()) return ChangeBGMVolume_Original();
    FadeTo(volume, fadeTime);
}

void BGMManager::ChangeBGMVolume_Original() {
    // A fade left running would drag the volume straight back down.
    fade.Kill();
    _audioSource->volume = audioVolumeOriginal;
}

void BGMManager::ChangeBGMVolume_Zero() {
    // Applies to any music, protected or not, and runs on while the game is paused. The source
    // stays at zero until ChangeBGMVolume_Original or another fade raises it.
    if (const auto self = Instance()) self->FadeTo(0, kFadeOutSeconds).RealTime();
}

TweenHandle BGMManager::FadeTo(float volume, float seconds) {
    // Two fades would both write the volume. The new one sets out from the present volume, so
    // cutting a fade short causes no jump.
    fade.Kill();
    fade = Tween::Value(*this, _audioSource->volume, volume, seconds,
                        [this](float now) { _audioSource->volume = now; });
    return fade;
}

}  // namespace game
