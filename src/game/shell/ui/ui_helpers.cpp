/*
 * Small helpers for interface objects: an image fade, a recolouring of images, a slider readout
 * and a focus grab, plus the fields of a tutorial layout. They work on components of their own
 * object and do not depend on one another.
 */
#include "game/shell/ui/ui_helpers.h"

#include "engine/content/describe.h"
#include "kits/tween/tween.h"

namespace game {

REGISTER_TYPE(FadeIn);
REGISTER_TYPE(ImageColorChanger);
REGISTER_TYPE(SliderValueToText);
REGISTER_TYPE(GetFocusOnEnable);
REGISTER_TYPE(UIPointerAnimation);
REGISTER_TYPE(TutorialManager);

void FadeIn::Describe(Fields<FadeIn>& f) {
    f.Field("duration", &FadeIn::duration);
}

void FadeIn::FadeInStart() {
    Log("FadeIn");
    const auto setAlpha = [image = GetComponent<UIImage>()](float alpha) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
    };
    // Set at once, so the image is opaque even before the tween's first step. Only alpha changes;
    // the image's other colour channels are read back and kept.
    setAlpha(1);
    Tween::Value(*this, 1.0f, 0.0f, duration, setAlpha).RealTime();
}

void ImageColorChanger::Describe(Fields<ImageColorChanger>& f) {
    f.Field("colorType", &ImageColorChanger::colorType);
    f.Field("ColorDictionary", &ImageColorChanger::ColorDictionary);
    f.Action("OnChangedColor", &ImageColorChanger::OnChangedColor);
}

void ImageColorChanger::OnChangedColor() {
    Log("OnChangedColor");
    // Brackets add an entry for a colorType the map lacks, which is why the map cannot be const
    // here.
    const auto color = Color::Parse(ColorDictionary[colorType]);
    // A string that does not parse leaves the images in their present colour.
    if (!color) return Log("できなかった");
    Log("できた");
    for (const auto& image : Owner().GetComponents<UIImage>()) image->SetColor(*color);
}

void SliderValueToText::Describe(Fields<SliderValueToText>& f) {
    f.Action("SetText", &SliderValueToText::SetText);
}

void SliderValueToText::SetText(Ref<UISlider> slider) {
    // Rounds in hundredths: 0.456 becomes 45.6, then 46, then 0.46. The divisor has to be 100.0,
    // since dividing by a whole 100 would drop the fraction.
    text->SetText(fmt::format("{}", RoundToInt(slider->GetValue() * 100) / 100.0));
}

void TutorialManager::Describe(Fields<TutorialManager>& f) {
    f.Field("IsPlayingTutorial", &TutorialManager::IsPlayingTutorial);
    f.Field("content", &TutorialManager::content);
    f.Field("h", &TutorialManager::h);
    f.Field("duration", &TutorialManager::duration);
    f.Field("CheckMarks", &TutorialManager::CheckMarks);
    f.Field("headController", &TutorialManager::headController);
    f.Watch("currentIndex", &TutorialManager::currentIndex);
}

}  // namespace game
