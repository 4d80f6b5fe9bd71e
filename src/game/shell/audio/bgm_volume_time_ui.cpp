#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/creature/checks/d_enemy_checker.h"

namespace game {

/// A developer's readout, on the label beside it, of the seconds until the chase music fades.
class BGMVolumeTimeUI : public UpdateFromEx {
    void Start() override {
        dEnemyChecker = FindObjectOfType<DEnemyChecker>();
        if (!dEnemyChecker) Destroy(*this);
    }

    void UpdateMe() override {
        if (!dEnemyChecker) return;
        if (!_TEXT) _TEXT = GetComponent<UIText>();
        _TEXT->SetText(fmt::format("BGM:{:.1f}", dEnemyChecker->RemainTime()));
    }

    Ref<UIText> _TEXT;
    Ref<DEnemyChecker> dEnemyChecker;
};

REGISTER_TYPE(BGMVolumeTimeUI);

}  // namespace game
