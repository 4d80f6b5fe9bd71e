/*
 * Makes the sound of an engine from looping clips whose pitch and volume follow the speed. A
 * subclass calls StartSound from Start, which adds the audio sources, and then hands Follow its
 * share of full speed in UpdateMe; Follow works out Revs and Accel, and Mix turns these into the
 * pitch and volume of each loop. CarAudio2 takes the speed from a SolidController and its clips
 * from the effect table, while CarAudioBySpeed takes the speed from a rigid body.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/city/eras/era_manager.h"
#include "game/city/vehicles/driving/solid_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {
namespace {

// Rises fast and then levels off: 0.5 gives 0.75. Two shares that add up to 1 are therefore both
// at 0.75 halfway through a fade, which keeps the sound from sinking in the middle. The share has
// to lie between 0 and 1, as 1.5 would bring the result down to 0.75 again.
float EaseOut(float share) {
    return 1 - (1 - share) * (1 - share);
}

}  // namespace

NAMED_ENUM(EngineAudioOptions, Simple, FourChannel);

/// An engine's sound: low and high loops, each under load and coasting, faded into each other by speed.
class EngineAudio : public UpdateFromEx {
public:
    static void Describe(Fields<EngineAudio>& f) {
        f.Field("engineSoundStyle", &EngineAudio::engineSoundStyle);
        f.Field("lowAccelClip", &EngineAudio::lowAccelClip);
        f.Field("lowDecelClip", &EngineAudio::lowDecelClip);
        f.Field("highAccelClip", &EngineAudio::highAccelClip);
        f.Field("highDecelClip", &EngineAudio::highDecelClip);
        f.Field("hitClip", &EngineAudio::hitClip);
        f.Field("pitchMultiplier", &EngineAudio::pitchMultiplier);
        f.Field("lowPitchMin", &EngineAudio::lowPitchMin);
        f.Field("lowPitchMax", &EngineAudio::lowPitchMax);
        f.Field("highPitchMultiplier", &EngineAudio::highPitchMultiplier);
        f.Field("maxRolloffDistance", &EngineAudio::maxRolloffDistance);
        f.Field("dopplerLevel", &EngineAudio::dopplerLevel);
        f.Field("useDoppler", &EngineAudio::useDoppler);
        f.Field("test", &EngineAudio::test);
        f.Watch("Revs", &EngineAudio::Revs);
        f.Watch("m_LowDecel", &EngineAudio::m_LowDecel);
        f.Watch("m_HighAccel", &EngineAudio::m_HighAccel);
        f.Action("StopSound", &EngineAudio::StopSound);
    }

protected:
    // The clips have to be chosen before this, since each source is given its clip as it is made.
    // In the Simple style the three other loops stay null.
    void StartSound() {
        m_HighAccel = AddLoop(highAccelClip);
        m_Hit = AddSource(hitClip);
        if (engineSoundStyle == EngineAudioOptions::FourChannel) {
            m_LowAccel = AddLoop(lowAccelClip);
            m_LowDecel = AddLoop(lowDecelClip);
            m_HighDecel = AddLoop(highDecelClip);
        }
        m_StartedSound = true;
    }

    /// `ratio` is the share of full speed. Beyond full speed the engine stays at full cry: unclamped, the
    /// loops under load would fade out again, and those coasting would go below silence.
    void Follow(float ratio) {
        // With lowPitchMax at 6 and test at 1 the revs are full at a sixth of full speed: a ratio
        // of 0.1 gives 0.6.
        Revs = Clamp01(ratio * lowPitchMax * test);
        // The load comes from the speed as well, not from the pedal.
        Accel = Clamp01(ratio);
        if (m_StartedSound) Mix();
    }

    Asset<AudioClip> lowAccelClip, lowDecelClip, highAccelClip, highDecelClip;
    Ref<AudioSource> m_Hit;

private:
    // Destroys every AudioSource on the object, whoever added it. Clearing the flag keeps Follow
    // from mixing sources that are gone.
    void StopSound() {
        for (const auto& source : Owner().GetComponents<AudioSource>()) Destroy(source);
        m_StartedSound = false;
    }

    AudioSource& AddSource(const Asset<AudioClip>& clip) {
        AudioSource& source = Owner().AddComponent<AudioSource>();
        source.SetClip(clip);
        source.minDistance = 0;
        source.maxDistance = maxRolloffDistance;
        // The sound fades in a straight line, down to silence at maxRolloffDistance.
        source.rolloffMode = AudioRolloffMode::Linear;
        source.spatialBlend = 1;
        return source;
    }

    AudioSource& AddLoop(const Asset<AudioClip>& clip) {
        AudioSource& source = AddSource(clip);
        // Silent until the first Mix gives it a volume that suits the speed.
        source.volume = 0;
        source.loop = true;
        SoundManager::SetAudioMixer(source);
        // Starts at a random place in the loop, so that vehicles with the same clip do not sound
        // in step. Without a clip there is no length to choose from.
        if (clip) source.SetTime(Random().Range(0.0f, clip->Length()));
        source.Play();
        return source;
    }

    void Mix() {
        // By default revs of 0.5 give the low loops a pitch of 1 + 0.5 * 5 = 3.5, and the high
        // ones a quarter of that, 0.875.
        const float lowPitch =
            std::min(lowPitchMax, LerpUnclamped(lowPitchMin, lowPitchMax, Revs)) * pitchMultiplier;
        const float highPitch = lowPitch * highPitchMultiplier;
        // Has to return before the four-way mix, whose other loops are null in this style.
        if (engineSoundStyle == EngineAudioOptions::Simple) return Set(*m_HighAccel, highPitch, 1);

        // Up to revs of 0.2 only the low loops sound, and from 0.8 on only the high ones.
        const float highShare = InverseLerp(0.2f, 0.8f, Revs);
        const float high = EaseOut(highShare), low = EaseOut(1 - highShare);
        const float loaded = EaseOut(std::abs(Accel)), coasting = EaseOut(1 - std::abs(Accel));
        // Each volume is the product of two fades. A ratio of 0.1 with revs of 0.6 gives high
        // about 0.89 and low about 0.56, loaded 0.19 and coasting 0.99, so the coasting loops are
        // much the louder.
        Set(*m_LowAccel, lowPitch, low * loaded);
        Set(*m_LowDecel, lowPitch, low * coasting);
        Set(*m_HighAccel, highPitch, high * loaded);
        Set(*m_HighDecel, highPitch, high * coasting);
    }

    void Set(AudioSource& source, float pitch, float volume) const {
        source.pitch = pitch;
        source.volume = volume;
        // Set again with each mix, so a change to these settings is heard at the next update.
        source.dopplerLevel = useDoppler ? dopplerLevel : 0;
    }

    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    Asset<AudioClip> hitClip;
    float pitchMultiplier = 1;
    float lowPitchMin = 1;
    float lowPitchMax = 6;
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500;  // metres
    float dopplerLevel = 1;
    bool useDoppler = true;
    float test = 1;  // a factor on the revs

    float Revs = 0;
    float Accel = 0;
    Ref<AudioSource> m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel;
    bool m_StartedSound = false;
};

/// The engine of a wheeled vehicle, with the effect table's loops for the era.
class CarAudio2 : public EngineAudio {
    void Start() override {
        const EffectDataScriptable& data = DataAssetManager::EffectData();
        // An object tagged AKIRA keeps the ordinary loops in the future era too.
        const bool future = EraManager::CurrentEra() == EraType::Future && !Owner().HasTag("AKIRA");
        // These four replace whatever clips the fields held, and must do so before StartSound
        // below.
        lowAccelClip = future ? data.SE_CAR_AccelLow_SF : data.SE_CAR_AccelLow;
        highAccelClip = future ? data.SE_CAR_AccelHigh_SF : data.SE_CAR_AccelHigh;
        lowDecelClip = future ? data.SE_CAR_DecelLow_SF : data.SE_CAR_DecelLow;
        highDecelClip = future ? data.SE_CAR_DecelHigh_SF : data.SE_CAR_DecelHigh;
        solidController = GetComponent<SolidController>();
        StartSound();
    }

    void UpdateMe() override {
        // Without a controller the loops run on at volume 0.
        if (solidController) Follow(solidController->Speed() / solidController->FullThrottleVelocity);
    }

    void OnCollisionEnter(const Collision& collision) override {
        constexpr float kAudibleImpulseSquared = 8000;
        // Both sides are squared, which spares a root: the impulse has to be above about 89. Until
        // StartSound has run there is no m_Hit to play.
        if (m_Hit && SqrLength(collision.impulse) > kAudibleImpulseSquared) m_Hit->Play();
    }

    Ref<SolidController> solidController;
};

/// The engine of any rigid body, with loops of its own.
class CarAudioBySpeed : public EngineAudio {
public:
    static void Describe(Fields<CarAudioBySpeed>& f) {
        f.Field("fullVelocity", &CarAudioBySpeed::fullVelocity);
        f.Required("rig", &CarAudioBySpeed::rig);
    }

private:
    void Start() override { StartSound(); }
    // Speed in any direction counts, falling included. The division needs a fullVelocity other
    // than 0.
    void UpdateMe() override { Follow(Length(rig->Velocity()) / fullVelocity); }

    float fullVelocity = 30;  // m/s
    Ref<Rigidbody> rig;
};

REGISTER_TYPE(EngineAudio);
REGISTER_TYPE(CarAudio2);
REGISTER_TYPE(CarAudioBySpeed);

}  // namespace game
