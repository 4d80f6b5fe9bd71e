#include "engine/content/describe.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Shows the screen's size, and the display's below it.
class ScreenSizeUIText : public UpdateFromEx {
public:
    void UpdateMe() override {
        if (!_TEXT) _TEXT = GetComponent<UIText>();
        const Screen& screen = Service<Screen>();
        _TEXT->SetText(fmt::format("{}:{}\n{}:{}", screen.size.x, screen.size.y, screen.displaySize.x,
                                   screen.displaySize.y));
    }

private:
    Ref<UIText> _TEXT;
};

NAMED_ENUM(SettingScriptType, Toggle, Slider, TextList);

/// An older kind of row, which only holds its controls. `SettingButton` took its place.
class SettingScript : public Behaviour {
public:
    static void Describe(Fields<SettingScript>& f) {
        f.Field("settingType", &SettingScript::settingType);
        f.Field("toggle", &SettingScript::toggle);
        f.Field("slider", &SettingScript::slider);
        f.Field("textList", &SettingScript::textList);
    }

private:
    SettingScriptType settingType = SettingScriptType::Toggle;
    Ref<UIToggle> toggle;
    Ref<UISlider> slider;
    std::vector<Ref<UIText>> textList;
};

REGISTER_TYPE(ScreenSizeUIText);
REGISTER_TYPE(SettingScript);

}  // namespace game
