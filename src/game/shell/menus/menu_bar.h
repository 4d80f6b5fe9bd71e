#pragma once

#include "engine/ui/image.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A row of tabs, each with a panel. Left and right step through them.
class MenuBar : public UpdateFromEx {
public:
    static void Describe(Fields<MenuBar>& f);

    /// Each tab's click is bound to this.
    void Selected(Ref<UIImage> image);
    void Change(bool next);
    void UpdateMe() override;

private:
    void Start() override { Selected(Buttons.at(0)); }

    Color color_Normal;
    Color color_Selected;
    std::vector<Ref<UIImage>> Buttons;
    std::vector<Ref<UIGraphic>> ButtonsChildren;
    std::vector<Ref<Object>> Panels;
    int currentIndex = 0;
};

}  // namespace game
