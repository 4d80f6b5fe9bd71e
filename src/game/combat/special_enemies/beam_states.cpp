#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/special_enemies/koala_beam.h"
#include "game/shell/audio/bgm_manager.h"
#include "kits/state_graph/state_graph.h"

namespace game {

/// Fires beams, and plays their sound, for as long as its state lasts.
class AgentBeamEquip : public GraphBehaviour {
public:
    static void Describe(Fields<AgentBeamEquip>& f) {
        f.Required("KoalaBeams", &AgentBeamEquip::KoalaBeams);
        f.Field("audioSource", &AgentBeamEquip::audioSource);
    }

    void OnStateBegin() override {
        for (const Ref<KoalaBeam>& beam : KoalaBeams) {
            beam->SetEnabled(true);
            beam->BeamStart();
        }
        if (audioSource) audioSource->Play();
    }

    // A state also ends as its enemy is destroyed, when the beams may have gone already.
    void OnStateEnd() override {
        for (const Ref<KoalaBeam>& beam : KoalaBeams) {
            if (!beam) continue;
            beam->SetEnabled(false);
            beam->BeamFinish();
        }
        if (audioSource) audioSource->Stop();
    }

private:
    std::vector<Ref<KoalaBeam>> KoalaBeams;
    Ref<AudioSource> audioSource;
};
REGISTER_TYPE(AgentBeamEquip);

/// The same to the koala's music, except in space.
class AgentBeam : public AgentBeamEquip {
public:
    void OnStateBegin() override {
        AgentBeamEquip::OnStateBegin();
        if (EraManager::CurrentEra() != EraType::Space) BGMManager::PlayBGM_KOALA();
    }
    void OnStateEnd() override {
        AgentBeamEquip::OnStateEnd();
        if (EraManager::CurrentEra() != EraType::Space) BGMManager::PlayBGM_KOALA_DIED();
    }
};
REGISTER_TYPE(AgentBeam);

class AgentYouBeam : public GraphBehaviour {
public:
    static void Describe(Fields<AgentYouBeam>& f) { f.Required("koalaBeam", &AgentYouBeam::koalaBeam); }
    void OnStateBegin() override { koalaBeam->BeamStart(); }
    void OnStateEnd() override {
        if (koalaBeam) koalaBeam->BeamFinish();
    }

private:
    Ref<KoalaBeam> koalaBeam;
};
REGISTER_TYPE(AgentYouBeam);

/// Lets a timeline switch the laser of the koala in space.
class YouKoala : public Behaviour {
public:
    static void Describe(Fields<YouKoala>& f) {
        f.Required("graph", &YouKoala::graph);
        f.Action("LaserStart", &YouKoala::LaserStart);
        f.Action("LaserFinish", &YouKoala::LaserFinish);
    }
    void LaserStart() { graph->GoTo("LaserStart"); }
    void LaserFinish() { graph->GoTo("Idle"); }

private:
    Ref<StateGraph> graph;
};
REGISTER_TYPE(YouKoala);

}  // namespace game
