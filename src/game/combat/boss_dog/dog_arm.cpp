#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A dog that shadow-boxes, by showing two of its many arms at a time.
class DogArm : public Behaviour {
public:
    static void Describe(Fields<DogArm>& f) {
        f.Required("Wan", &DogArm::Wan);
        f.Required("Arms", &DogArm::Arms);
        f.Field("interval", &DogArm::interval);
    }

private:
    void Start() override { StartRoutine(Box()); }

    Routine Box() {
        constexpr int kFreshPunches = 100;  // after which it is a frame slower
        for (int pCount = 1; !Arms.empty(); ++pCount) {
            if (pCount > kFreshPunches) co_await NextFrame();
            const Ref<Object> first = Random().Pick(Arms), second = Random().Pick(Arms);
            for (const Ref<Object>& arm : Arms) arm->SetActive(arm == first || arm == second);
            Wan->Play();
            co_await WaitSeconds(interval);
        }
    }

    Ref<AudioSource> Wan;
    std::vector<Ref<Object>> Arms;
    float interval = 1;  // seconds
};

REGISTER_TYPE(DogArm);

}  // namespace game
