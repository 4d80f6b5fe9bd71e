/*
 * Finds the day cycle each frame, turns its percentage into an hour and writes the blend of the
 * two looks around that hour into the current lighting. The list of looks is treated as a ring, so
 * the last look of the day blends into the first one of the next.
 */
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/find.h"
#include "engine/graphics/lighting.h"
#include "kits/sky/day_cycle.h"

namespace engine {

/// Blends the scene's atmosphere between looks that are given by the hour, as the `DayCycle` goes round.
class DaySky : public Behaviour {
public:
    struct Look {
        static void Describe(Fields<Look>& f) {
            f.Required("hour", &Look::hour);
            f.Required("atmosphere", &Look::atmosphere);
        }

        float hour = 0;
        Atmosphere atmosphere;
    };

    static void Describe(Fields<DaySky>& f) {
        f.Required("looks", &DaySky::looks);
        f.AfterLoad(&DaySky::CheckLooks);
    }

private:
    static constexpr float kHours = 24;

    void CheckLooks(Reader& reader) {
        // The binary search in At relies on this order.
        if (looks.empty() || !std::ranges::is_sorted(looks, {}, &Look::hour))
            reader.Error("a sky needs looks, in order of the hour");
    }

    void LateUpdate() override {
        const auto cycle = FindObjectOfType<DayCycle>();
        if (!cycle || looks.empty()) return;
        Atmosphere& shown = Lighting::Current();
        // How much glossy things reflect is the scene's own business.
        const float reflectionIntensity = shown.reflectionIntensity;
        // A progress of 275 wraps to 75, which is hour 18.
        shown = At(Repeat(cycle->progress, 100) / 100 * kHours);
        shown.reflectionIntensity = reflectionIntensity;
    }

    Atmosphere At(float hour) const {
        const size_t next = std::ranges::upper_bound(looks, hour, {}, &Look::hour) - looks.begin();
        const Look& from = looks[(next + looks.size() - 1) % looks.size()];
        const Look& to = looks[next % looks.size()];
        // Wrapping both differences carries the blend over midnight: with looks at 6 and 18, hour
        // 2 lies 8 hours into the 12 from 18 to 6, a share of 2/3.
        const float share =
            InverseLerp(0, Repeat(to.hour - from.hour, kHours), Repeat(hour - from.hour, kHours));
        return Lerp(from.atmosphere, to.atmosphere, share);
    }

    std::vector<Look> looks;
};

REGISTER_TYPE(DaySky);

}  // namespace engine
