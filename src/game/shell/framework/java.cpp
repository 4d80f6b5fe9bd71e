/*
 * Gives the game one way to reach Java, whether or not the machine has it. Java() returns the
 * machine's own bridge or else DesktopJava, which answers a fixed few names and throws JavaFailure
 * for the others. Messages in the other direction are taken from the bridge by a frame hook, which
 * hands them to game objects by name.
 */
#include "game/shell/framework/java.h"

#include "engine/content/content.h"
#include "engine/content/designed_call.h"
#include "engine/core/frame.h"
#include "engine/platform/environment.h"
#include "game/shell/framework/alert_dialog.h"
#include "game/shell/framework/tw_core_utils.h"

namespace game {
namespace {

class DesktopJava final : public JavaBridge {
public:
    JavaObject New(const std::string& className, const JavaArguments&) override { Fail(className); }

    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        if (className != kPlayerClass || field != "currentActivity") Fail(field);
        return activity;
    }

    JavaValue Get(const JavaObject&, const std::string& field) override { Fail(field); }

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        // The activity comes first.
        const auto text = [&](size_t index) { return JavaAs<std::string>(arguments.at(index)); };
        if (className == TWCoreUtils::JAVA_CLASS && method == "readTextFileFromAssets")
            return ReadAsset(text(1));
        if (className == TWCoreUtils::JAVA_CLASS && method == "showAlertDialog") {
            AlertDialog::Show(text(1), text(2));
            return {};
        }
        if (className == TWCoreUtils::kApkClass && method == "getDataFromAssets") {
            const std::string bytes = ReadAsset(text(1));
            // The string only carries the raw bytes here, and they are copied one for one.
            return JavaBytes(bytes.begin(), bytes.end());
        }
        Fail(method);
    }

    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments&) override {
        // Objects are told apart by handle, not by content: the two members below hold separate
        // allocations, so their handles differ. The path is given only for the object that
        // getFilesDir returned, and it is the data folder.
        if (object.handle == activity.handle && method == "getFilesDir") return filesDirectory;
        if (object.handle != filesDirectory.handle || method != "getCanonicalPath") Fail(method);
        return Service<Environment>().dataFolder;
    }

private:
    // Being noreturn lets the methods above end in this call without returning a value.
    [[noreturn]] static void Fail(const std::string& name) {
        throw JavaFailure("the desktop has no " + name);
    }

    static std::string ReadAsset(const std::string& fileName) {
        std::optional<std::string> bytes = Service<Content>().ReadText(fileName);
        if (!bytes) Fail(fileName);
        return *std::move(bytes);
    }

    const JavaObject activity{std::make_shared<int>()};
    const JavaObject filesDirectory{std::make_shared<int>()};
};

void DeliverMessages() {
    for (const auto& [name, action, argument] : Java().TakeMessages()) {
        const Ref<Object> receiver = FindObject(name);
        // A message is dropped with a warning both when no object has the name and when the object
        // does not accept the action; the loop then goes on to the next.
        if (!receiver || !SendMessage(*receiver, action, std::array{Value(argument)}))
            LogWarning("nothing called \"{}\" takes the message \"{}\"", name, action);
    }
}

}  // namespace

void ListenToJava() {
    AddFrameHook(Phase::PumpEvents, &DeliverMessages);
}

JavaBridge& Java() {
    const std::shared_ptr<JavaBridge>& own = Service<Environment>().machine.java;
    return own ? *own : Service<DesktopJava>();
}

}  // namespace game
