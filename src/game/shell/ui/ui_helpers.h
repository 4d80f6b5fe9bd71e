#pragma once

#include <map>

#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Fades its image out from the moment it is created, on real time.
class FadeIn : public Behaviour {
public:
    static void Describe(Fields<FadeIn>& f);

    void FadeInStart();

private:
    void Awake() override { FadeInStart(); }

    float duration = 5;
};

NAMED_ENUM(ColorType, Red, Green, Blue);

class ImageColorChanger : public Behaviour {
public:
    static void Describe(Fields<ImageColorChanger>& f);
    void OnChangedColor();

private:
    ColorType colorType = ColorType::Red;
    std::map<ColorType, std::string> ColorDictionary{
        {ColorType::Red, "#DF524C"}, {ColorType::Green, "#92C751"}, {ColorType::Blue, "#5599EA"}};
};

class SliderValueToText : public Behaviour {
public:
    static void Describe(Fields<SliderValueToText>& f);
    /// To two decimal places at most.
    void SetText(Ref<UISlider> slider);

private:
    void Awake() override { text = GetComponent<UIText>(); }

    Ref<UIText> text;
};

class GetFocusOnEnable : public Behaviour {
    void OnEnable() override { UIEvents::Select(Owner()); }
};

class UIPointerAnimation : public Behaviour {};

/// Holds the tutorial's layout. Nothing in this edition plays it.
class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    static void Describe(Fields<TutorialManager>& f);

    bool IsPlayingTutorial = false;

private:
    Ref<UIRect> content;
    float h = 95;
    float duration = 1;
    std::vector<Ref<Object>> CheckMarks;
    int currentIndex = -1;
    Ref<Behaviour> headController;
};

}  // namespace game
