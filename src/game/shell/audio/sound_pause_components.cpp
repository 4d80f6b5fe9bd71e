/*
 * Freezes a list of audio sources while the game is paused by setting their pitch to 0, and lets
 * them run again at pitch 1. Awake subscribes one listener to the pause event and one to the live
 * event, and OnDestroy removes both. The listeners and the two named actions all end in SetPitch,
 * so content can trigger the same effect without an event.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "game/shell/events/game_event_mgr.h"

namespace game {

/// Holds its sources still during the publisher framework's global pause.
class SoundPauseComponents : public Behaviour {
public:
    static void Describe(Fields<SoundPauseComponents>& f) {
        f.Field("CAudiosources", &SoundPauseComponents::CAudiosources);
        f.Action("PauseSound", &SoundPauseComponents::PauseSound);
        f.Action("RevertSound", &SoundPauseComponents::RevertSound);
    }

    void PauseSound() { SetPitch(0); }
    void RevertSound() { SetPitch(1); }

private:
    void Awake() override {
        GameEventMgr::Instance().Subscribe(TGlobalEvents::PAUSE_GAME, PauseListener(),
                                           TEventLayer::AUDIO_EVT);
        GameEventMgr::Instance().Subscribe(TGlobalEvents::LIVE_GAME, LiveListener(), TEventLayer::AUDIO_EVT);
    }

    void OnDestroy() override {
        // Event, listener and layer must mirror those in Awake, so that no subscription outlives
        // the component.
        GameEventMgr::Instance().Unsubscribe(TGlobalEvents::PAUSE_GAME, PauseListener(),
                                             TEventLayer::AUDIO_EVT);
        GameEventMgr::Instance().Unsubscribe(TGlobalEvents::LIVE_GAME, LiveListener(),
                                             TEventLayer::AUDIO_EVT);
    }

    // Built anew on each call from the same method and object, so OnDestroy can name the listener
    // that Awake subscribed without storing it.
    OnEvent PauseListener() { return OnEvent::Of<&SoundPauseComponents::SEND_GAME_PAUSE>(*this); }
    OnEvent LiveListener() { return OnEvent::Of<&SoundPauseComponents::SEND_GAME_LIVE>(*this); }

    void SEND_GAME_PAUSE(int /*key*/, EventParams) {
        LogWarning("SoundPauseEvents::SEND_GAME_PAUSE");
        PauseSound();
    }

    void SEND_GAME_LIVE(int /*key*/, EventParams) {
        LogWarning("SoundPauseEvents::SEND_GAME_LIVE");
        RevertSound();
    }

    void SetPitch(float pitch) {
        for (const Ref<AudioSource>& source : CAudiosources) {
            // Empty entries in the list are skipped.
            if (source) source->pitch = pitch;
        }
    }

    std::vector<Ref<AudioSource>> CAudiosources;
};

REGISTER_TYPE(SoundPauseComponents);

}  // namespace game
