/*
 * Switches the town between day and night: one of two light objects is active, and the building
 * materials take the matching emissive colour. Everything goes through ChangeNight(bool), which
 * applies the whole state even when it is already set.
 */
#include "engine/content/describe.h"
#include "engine/graphics/material.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The switch between the town's day and night lights. The clock's schedules work it.
class CityNight : public UpdateFromEx {
public:
    static void Describe(Fields<CityNight>& f) {
        f.Field("BuildingMaterials", &CityNight::BuildingMaterials);
        f.Field("dayEmissiveColor", &CityNight::dayEmissiveColor);
        f.Field("nightEmissiveColor", &CityNight::nightEmissiveColor);
        f.Required("dayLight", &CityNight::dayLight);
        f.Required("nightLight", &CityNight::nightLight);
        // Loading sets only the flag, which is where the first Toggle starts from; lights and
        // colours follow at the next ChangeNight.
        f.Field("isNight", &CityNight::isNight);
        // The casts pick one of the two overloads, as the bare name would be ambiguous.
        f.Action("ChangeNight", static_cast<void (CityNight::*)(bool)>(&CityNight::ChangeNight));
        f.Action("Toggle", static_cast<void (CityNight::*)()>(&CityNight::ChangeNight));
    }

    void ChangeNight() { ChangeNight(!isNight); }

    void ChangeNight(bool night) {
        isNight = night;
        dayLight->SetActive(!night);
        nightLight->SetActive(night);
        for (const SharedMaterial& material : BuildingMaterials)
            material->SetColor("_Emissive_Color", night ? nightEmissiveColor : dayEmissiveColor);
    }

private:
    void OnApplicationQuit() override { ChangeNight(false); }

    std::vector<SharedMaterial> BuildingMaterials;
    Color dayEmissiveColor;
    Color nightEmissiveColor;
    Ref<Object> dayLight;
    Ref<Object> nightLight;
    bool isNight = false;
};

REGISTER_TYPE(CityNight);

}  // namespace game
