#pragma once

#include "engine/ui/text.h"
#include "game/game.h"

namespace game {

/// The desktop's stand-in for a phone's alert. It holds the menus still until it is dismissed.
class AlertDialog : public Behaviour {
public:
    static void Describe(Fields<AlertDialog>& f);
    /// Takes the place of one that is already showing.
    static void Show(const std::string& title, const std::string& text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Dismiss() { Destroy(Owner()); }

    Ref<UIText> titleLabel;
    Ref<UIText> textLabel;
    int64_t shownInFrame = 0;
};

}  // namespace game
