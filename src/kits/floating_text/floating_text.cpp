/*
 * Shortens numbers for display, and runs labels that rise and fade over objects. New labels join
 * the back of `texts` and share one lifetime, so the oldest is at the front, where expired and
 * surplus ones are taken off. `Pose` sets the offset and opacity that the label's own `LateUpdate`
 * then applies.
 */
#include "kits/floating_text/floating_text.h"

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "kits/floating_text/follow_object.h"

namespace engine {

std::string ShortNumber(float value) {
    constexpr std::array kSuffixes{"", "K", "M", "B", "T"};
    size_t suffix = 0;
    // The rounded value is tested, so that 999.6 becomes "1K" and not "1000".
    for (; std::round(value) >= 1000 && suffix + 1 < kSuffixes.size(); ++suffix) value /= 1000;
    const float rounded = suffix > 0 && value < 10 ? std::round(value * 10) / 10 : std::round(value);
    return fmt::format("{:g}{}", rounded, kSuffixes[suffix]);
}

REGISTER_TYPE(FloatingTextManager);

void FloatingTextManager::Describe(Fields<FloatingTextManager>& f) {
    f.Required("styles", &FloatingTextManager::styles);
    f.Field("lifetime", &FloatingTextManager::lifetime);
    f.Field("travel", &FloatingTextManager::travel);
    f.Field("maxCount", &FloatingTextManager::maxCount);
}

void FloatingTextManager::Add(const std::string& text, Object& over, const std::string& style) {
    // An unknown style throws before anything has been created.
    Object& label = Instantiate(styles.at(style), Owner());
    label.GetComponent<UIText>()->SetText(text);
    texts.push_back({label.GetComponent<UIFollowObject>(), 0, dice.Range(-1.0f, 1.0f)});
    texts.back().label->Follow(over);
    // Gives the label its opening size and opacity without waiting for the next `Update`.
    Pose(texts.back());
    if (std::ssize(texts) > maxCount) RemoveOldest();
}

void FloatingTextManager::Update() {
    for (Floating& text : texts) {
        text.age += Time::Delta();
        Pose(text);
    }
    while (!texts.empty() && texts.front().age >= lifetime) RemoveOldest();
}

void FloatingTextManager::Pose(const Floating& text) const {
    // Shares of the lifetime.
    constexpr float kPopEnds = 0.15f;
    constexpr float kFadeBegins = 0.65f;
    constexpr float kPopScale = 1.7f;
    const float t = Clamp01(text.age / lifetime);
    // Rises fast and then slows: halfway through its life it has covered 0.75 of the way.
    const float risen = 1 - (1 - t) * (1 - t);
    text.label->screenOffset = travel * Vec2(text.drift * t, risen);
    text.label->opacity = 1 - InverseLerp(kFadeBegins, 1, t);
    text.label->Owner().SetLocalScale(Vec3(Lerp(kPopScale, 1, t / kPopEnds)));
}

void FloatingTextManager::RemoveOldest() {
    // The label is reached through its entry, so the entry goes last.
    Destroy(texts.front().label->Owner());
    texts.pop_front();
}

}  // namespace engine
