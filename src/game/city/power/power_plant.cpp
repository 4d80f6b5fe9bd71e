/*
 * Counts the generators down as they stop, and changes the look of the scene when the count
 * reaches zero. Start lights the building and the reflections and hides Saru. Each OFF gives one
 * generator's cables their dead material, and the call that brings the count to zero turns round
 * what Start set.
 */
#include "game/city/power/power_plant.h"

#include "engine/content/describe.h"
#include "engine/graphics/lighting.h"

namespace game {
namespace {

constexpr Color kLit{1, 1, 1};
constexpr Color kDark{0, 0, 0};

}  // namespace

REGISTER_TYPE(PowerPlant);

void PowerPlant::Describe(Fields<PowerPlant>& f) {
    f.Field("powerCount", &PowerPlant::powerCount);
    f.Required("CableOFF", &PowerPlant::CableOFF);
    f.Required("Building", &PowerPlant::Building);
    f.Required("Saru", &PowerPlant::Saru);
    f.Action("OFF", &PowerPlant::OFF);
}

void PowerPlant::Start() {
    Building->SetKeyword("_EMISSION", true);
    SetPower(true);
}

// The material outlives the scene, and the next one may have no plant to light it again.
void PowerPlant::OnDestroy() {
    Building->SetColor("_EmissionColor", kLit);
}

void PowerPlant::OFF(const std::vector<Ref<MeshRenderer>>& cables) {
    for (const Ref<MeshRenderer>& cable : cables) {
        if (cable) cable->SetMaterial(CableOFF);
    }
    // The test is for exactly 0: from 3, the third call cuts the power, and a fourth would make it
    // -1 and change nothing.
    if (--powerCount == 0) SetPower(false);
}

void PowerPlant::SetPower(bool on) {
    Building->SetColor("_EmissionColor", on ? kLit : kDark);
    Lighting::Current().reflectionIntensity = on ? 1 : 0;
    Saru->SetActive(!on);
}

}  // namespace game
