#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

/// Lets animation events play a sound effect by its position in the sound list.
class SoundEvent : public Behaviour {
public:
    static void Describe(Fields<SoundEvent>& f) { f.Action("Play", &SoundEvent::Play); }

    static void Play(int i) { SoundManager::PlaySound(i); }
};

REGISTER_TYPE(SoundEvent);

}  // namespace game
