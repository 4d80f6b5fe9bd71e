/*
 * Counts a delay down in the update pass and fires an event when it runs out, while scripts reach
 * its fields and actions through the description.
 */
#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Rings once when its time is up, from inside the scheduler's pass.
class Bell : public UpdateFromEx {
public:
    static void Describe(Fields<Bell>& f) {
        f.Field("delay", &Bell::delay);
        f.Field("partner", &Bell::partner);
        f.Field("rung", &Bell::rung);
        f.Watch("echoes", &Bell::echoes);
        f.Action("Echo", &Bell::Echo);
        f.Action("Clone", &Bell::Clone);
        f.Action("Leave", &Bell::Leave);
    }

private:
    void UpdateMe() override {
        // A delay that starts at 0 or less never rings, and once it has crossed 0 the first test
        // fails: 0.02 at steps of 0.016 rings on the second update.
        if (delay > 0 && (delay -= Time::Delta()) <= 0) rung.Invoke();
    }
    void Echo() { ++echoes; }
    Ref<Object> Clone() { return Instantiate(Owner()); }
    void Leave(const std::string& scene) {
        Destroy(Owner());
        Scenes::Load(scene);
    }

    float delay = 0;
    Ref<Bell> partner;
    Event<> rung;
    int echoes = 0;
};

REGISTER_TYPE(Bell);

}  // namespace game
