#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Shows photo mode's selfie in place of the usual view.
class DPhoto : public UpdateFromEx {
public:
    static void Describe(Fields<DPhoto>& f);

    void DoSelfie(bool active);

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }

    Ref<Object> SelfieObj;
    std::vector<Ref<Object>> HideObjsInPhoto;
};

}  // namespace game
