/*
 * Carries ad requests to Java by method name and takes the results back as messages, which
 * `Describe` ties to methods. `Show` stores the success and failure actions before calling out,
 * and a close or a failure later runs one of them and drops the other. A single component, kept
 * across scenes, does all this.
 */
#include "game/publisher/ads/tw_ad_sdk.h"

#include "engine/content/describe.h"
#include "game/shell/framework/java.h"
#include "game/shell/singletons/scene_singleton.h"
#include "kits/encoding/json.h"

namespace game {
namespace {

Ref<TWADSDK>& s_instance() {
    // Returns the slot itself, so that `Awake` and `OnEnable` can assign to it.
    return StoredInstance<TWADSDK>::Get();
}

std::string CompactJson(const AdEventValues& values) {
    Table object{.kind = kJsonObject};
    for (const auto& [name, value] : values) object.entries.push_back({name, value});
    return WriteJson(object, false);
}

}  // namespace

REGISTER_TYPE(TWADSDK);

// The texts are the message names that the sender uses, so a method can be renamed freely but its
// text cannot.
void TWADSDK::Describe(Fields<TWADSDK>& f) {
    using Banner = ITWADSDKBannerCallback;
    f.Action("onShowSuccessCallback", &TWADSDK::onShowSuccessCallback);
    f.Action("onShowFailedCallback", &TWADSDK::onShowFailedCallback);
    f.Action("onADCompleteCallback", &TWADSDK::onADCompleteCallback);
    f.Action("onADClickCallback", &TWADSDK::onADClickCallback);
    f.Action("onADCloseCallback", &TWADSDK::onADCloseCallback);
    f.Action("onBannerLoadedCallback", &TWADSDK::onBannerLoadedCallback);
    f.Action("onBannerShowCallback", &TWADSDK::TellBannerListener<&Banner::onBannerShow>);
    f.Action("onBannerCloseCallback", &TWADSDK::TellBannerListener<&Banner::onBannerClose>);
    f.Action("onBannerErrorCallback", &TWADSDK::TellBannerListener<&Banner::onBannerError>);
}

Ref<TWADSDK> TWADSDK::Instance() {
    // The new component puts itself in the slot in `Awake`, which has to have run before the slot
    // is read below.
    if (!s_instance()) Object::Create(kReceiverName).AddComponent<TWADSDK>();
    return s_instance();
}

void TWADSDK::Awake() {
    // A second component removes its whole object and leaves the first in place.
    if (s_instance()) return Destroy(Owner());
    s_instance() = this;
    KeepAcrossScenes(Owner());
    m_bInitialized = true;
}

void TWADSDK::OnEnable() {
    if (!s_instance()) s_instance() = this;
}

void TWADSDK::Call(const char* method, const JavaArguments& arguments) {
    const JavaObject bridge = Java().New(MGR_CLASS_NAME, {});
    Java().Call(JavaAs<JavaObject>(Java().CallStatic(MGR_CLASS_NAME, "GetInstance", {})), method, arguments);
}

void TWADSDK::ReportCustomEvent(const std::string& eventId, const std::optional<AdEventValues>& map) {
    // No map is sent as an empty text, but an empty map as an empty JSON object.
    Call("reportCustomEvent", {eventId, map ? CompactJson(*map) : std::string()});
}

void TWADSDK::Show(const char* method, AdAction success, AdAction fail) {
    // Stored before the call, so that a result finds them however soon it comes. A pair still
    // waiting is replaced without being called.
    successAction = std::move(success);
    failAction = std::move(fail);
    Call(method);
}

AdAction TWADSDK::Settle(AdAction& chosen) {
    // `chosen` is one of the two members cleared below, so it has to be moved out first.
    AdAction action = std::move(chosen);
    successAction = failAction = nullptr;
    return action;
}

void TWADSDK::onShowFailedCallback(const std::string&) {
    Log("onShowFailedCallback");
    // The pair is cleared before the action runs, so an action that asks for another ad does not
    // lose its new pair.
    const AdAction fail = Settle(failAction);
    fail ? fail() : Log("onShowFailedCallback - failAction is null");
}

void TWADSDK::onADCloseCallback(const std::string&) {
    Log("onADCloseCallback");
    // A close that follows a failure finds both actions gone and rewards nothing.
    if (const AdAction success = Settle(successAction)) success();
}

}  // namespace game
