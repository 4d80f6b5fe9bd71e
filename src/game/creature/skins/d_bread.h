#pragma once

#include <map>

#include "game/creature/creature_types.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class CCDIK;
}

namespace game {

/// The creature as a loaf. It sits on the loaf's object, and its chains reach after the hidden body.
class DBread : public UpdateFromExSerialized {
public:
    struct BreadInfo {
        static void Describe(Fields<BreadInfo>& f);

        Ref<engine::CCDIK> CCDIK;
        Ref<Object> Target_Normal, Target_Human, Target_Ride;
    };

    static void Describe(Fields<DBread>& f);

    static bool DeerIsBread();
    static bool CanBecomeDeerSkin();

    /// False when it is bread already.
    bool BreadChangeStart();
    void BreadChange(bool active);
    /// Moves the loaf onto the body that the creature's state uses.
    void SetCurrentState();

private:
    void Awake() override { EnableSolvers(false); }
    void EnableSolvers(bool enabled);

    std::vector<BreadInfo> BreadInfos;
    std::map<DSTATE, Ref<Object>> BreadPositions;
};

}  // namespace game
