#pragma once

#include "game/game.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Every skid mark of a scene, as one mesh for the renderer beside it, and the squeal that goes with them.
/// The newest marks replace the oldest. Its object stands at the origin.
class SkidmarksManager : public Behaviour {
public:
    static constexpr int kNoMark = -1;

    static void Describe(Fields<SkidmarksManager>& f);

    /// Wipes the road clean.
    void Setup();
    /// Carries on the trail that ended with the mark `lastIndex`, and gives the mark that now ends it.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);

private:
    struct Section {
        Vec3 Position, Normal, PositionLeft, PositionRight;
        uint8_t Intensity = 0;
        int LastIndex = kNoMark;
    };

    void Awake() override { Setup(); }
    void LateUpdate() override;

    Section& At(int index) { return sections[index % sections.size()]; }
    void UpdateMesh();

    int MaxMarksNumber = 1024;
    // Metres.
    float MarkWidth = 0.2f;  // to either side
    float GroundDistance = 0.02f;
    Ref<AudioSource> BrakeSound;

    std::vector<Section> sections;
    int nextIndex = 0;
    bool hasNewMark = false;
};

}  // namespace game
