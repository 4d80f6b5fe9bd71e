#include "engine/content/describe.h"
#include "game/shell/audio/bgm_manager.h"

namespace game {

/// Lets the signals of a cut-scene start, pause and resume the music of a disaster level.
class PlayableBGMController : public Behaviour {
public:
    static void Describe(Fields<PlayableBGMController>& f) {
        f.Field("disasterLevel", &PlayableBGMController::disasterLevel);
        f.Action("PlayBGM", &PlayableBGMController::PlayBGM);
        f.Action("StopBGM", &BGMManager::StopBGM);
        f.Action("ResumeBGM", &BGMManager::ResumeBGM);
    }

    void PlayBGM() const { BGMManager::PlayBGM(disasterLevel); }

private:
    DisasterLevel disasterLevel = DisasterLevel::E;
};

REGISTER_TYPE(PlayableBGMController);

}  // namespace game
