#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class StateGraph;
}

namespace game {

class EnemyGunWithoutHit;

/// One deer of the future's guns, dodges and drops. In space it has no bar, never dodges and drops nothing.
class BossDeer : public Behaviour {
public:
    static void Describe(Fields<BossDeer>& f);

    void ResetGraph();
    /// Whether it sees blows and shots coming.
    void HitCheck(bool enable);
    void Dodge();

private:
    void Start() override;

    // Animation events.
    void Fire_Both();
    void Fire_R();
    void Fire_L();
    void DropGun();
    void DropKatana();
    void DropLightSaber();
    void SoundHead();
    void SoundKatana() {}
    void SoundLightSaber() {}

    Ref<StateGraph> graph;
    Ref<EnemyGunWithoutHit> gunR;
    Ref<EnemyGunWithoutHit> gunL;
    Ref<Object> hitChecker;
    Ref<Object> dropPosition;
    bool isDeer2 = false;
    bool isSpace = false;
    bool isFirstDropGun = true;
};

/// A trigger round a boss deer, tagged with this name: it dodges whatever blow or shot comes in.
class BossDeerHitChecker : public Behaviour {
public:
    static void Describe(Fields<BossDeerHitChecker>& f);

    /// Tells the checker on `reached` of a hit. False when that is not tagged as one.
    static bool Notify(Object& reached);
    void OnHit() { bossDeer->Dodge(); }

private:
    Ref<BossDeer> bossDeer;
};

}  // namespace game
