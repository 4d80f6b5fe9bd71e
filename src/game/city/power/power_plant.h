#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Keeps the town's lights on until its last generator has stopped.
class PowerPlant : public SceneSingleton<PowerPlant> {
public:
    static void Describe(Fields<PowerPlant>& f);

    /// A generator has stopped, and these are its cables.
    void OFF(const std::vector<Ref<MeshRenderer>>& cables);

private:
    void Start() override;
    void OnDestroy() override;
    void SetPower(bool on);

    int powerCount = 3;
    SharedMaterial CableOFF;
    SharedMaterial Building;
    Ref<Object> Saru;  // the monkey that comes out in a blackout
};

}  // namespace game
