#include "engine/content/describe.h"
#include "engine/platform/environment.h"
#include "game/publisher/ads/tw_ad_sdk.h"
#include "game/shell/framework/java.h"
#include "support/recording_sdks.h"

namespace game {
namespace {

/// The desktop's Java side, with an ad library added whose videos last until a script ends them.
struct JavaWithAds final : JavaBridge {
    JavaObject New(const std::string&, const JavaArguments&) override { return {}; }
    JavaValue Get(const JavaObject& object, const std::string& field) override {
        return desktop.Get(object, field);
    }
    JavaValue GetStatic(const std::string& type, const std::string& field) override {
        return desktop.GetStatic(type, field);
    }
    JavaValue CallStatic(const std::string& type, const std::string& method,
                         const JavaArguments& arguments) override {
        return type == TWADSDK::MGR_CLASS_NAME ? JavaObject() : desktop.CallStatic(type, method, arguments);
    }
    JavaValue Call(const JavaObject& object, const std::string& method,
                   const JavaArguments& arguments) override {
        if (method == "isValidPositionID") return true;
        return object.handle ? desktop.Call(object, method, arguments) : JavaValue();
    }

    JavaBridge& desktop = Java();
};

}  // namespace

/// Gives the run videos that can fail, and logs what analytics would be sent. Videos need the content folder
/// "with_ads".
class AdNetwork : public Behaviour {
public:
    static void Describe(Fields<AdNetwork>& f) { f.Action("EndVideo", &AdNetwork::EndVideo); }

private:
    void Awake() override {
        Service<Environment>().machine.java = std::make_shared<JavaWithAds>();
        Service<PublisherSdks>() = RecordingSdks::Both([](const std::string& line) { Log("sent {}", line); });
    }
    static void EndVideo(bool watched) {
        Java().Post({TWADSDK::kReceiverName, watched ? "onADCloseCallback" : "onShowFailedCallback"});
    }
};

REGISTER_TYPE(AdNetwork);

}  // namespace game
