#include <algorithm>

#include "engine/content/describe.h"
#include "game/creature/situation.h"
#include "game/game.h"

namespace game {

/// On a control hint: the situations in which its control does something.
class ShownIn : public Component {
public:
    static void Describe(Fields<ShownIn>& f) { f.Field("situations", &ShownIn::situations); }

    bool Contains(Situation situation) const { return std::ranges::count(situations, situation) > 0; }

private:
    std::vector<Situation> situations;
};

/// Shows each hint below it only while its control acts, so that a hint is never up for a control that does
/// nothing.
class SituationHints : public Behaviour {
    void LateUpdate() override {
        const Situation situation = CurrentSituation();
        for (const Ref<ShownIn>& hint : Owner().GetComponentsInChildren<ShownIn>(Search::IncludeInactive)) {
            hint->Owner().SetActive(hint->Contains(situation));
        }
    }
};

REGISTER_TYPE(ShownIn);
REGISTER_TYPE(SituationHints);

}  // namespace game
