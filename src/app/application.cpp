/*
 * Brings up the services of a run in a fixed order and then drives its frames. Content comes
 * first, because the first scene is looked up in it; the devices follow, and the scene starts
 * last. Run then paces and clamps the frames until a quit is requested, while CheckContent needs
 * the content alone and opens no device.
 */
#include "app/application.h"

#include <algorithm>
#include <stdexcept>

#include "app/frame_pacer.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/content/content_check.h"
#include "engine/content/scenes.h"
#include "engine/core/service.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "game/shell/framework/configuration_check.h"
#include "game/shell/framework/java.h"
#include "game/shell/scenes/manager_container.h"

namespace app {
namespace {

using namespace engine;

// Folders are listed in the order they are searched: extra content, then Android's own, then the
// common folder.
void StartContent(const LaunchOptions& options) {
    StartService<Environment>(
        Environment{.dataFolder = options.dataFolder, .version = Version(), .machine = options.machine});
    std::vector<std::string> folders = options.extraContent;
    if (options.machine.platform == Platform::Android)
        folders.push_back(InstallFolder() + "/content/android");
    folders.push_back(InstallFolder() + "/content");
    StartService<Content>(std::move(folders));
}

void StartDevices(const LaunchOptions& options) {
    StartService<Window>(
        Window::Options{.title = "Brambok", .size = options.size, .headless = options.headless});
    game::ListenToJava();
    Input::Start();
    StartGraphics();
    StartAudio(options.headless ? AudioOutput::Silent : AudioOutput::Speakers);
}

// Needs the Content service. The default start scene is checked just like a given one.
std::string FirstScene(const LaunchOptions& options) {
    std::string name = options.scene.empty() ? Service<Content>().StartScene() : options.scene;
    if (Scenes::Exists(name)) return name;
    std::string message = "there is no scene \"" + name + "\". The scenes are:";
    for (const std::string& known : Scenes::Names()) message += "\n  " + known;
    throw std::runtime_error(message);
}

}  // namespace

const char* Version() {
    return BRAMBOK_VERSION;
}

Application::Application(const LaunchOptions& options) : world(options.seed) {
    StartContent(options);
    // Settled before the devices, so that a misspelt scene fails without opening a window.
    const std::string scene = FirstScene(options);
    StartDevices(options);
    StartService<game::PublisherSdks>(options.sdks);
    Scenes::Start(scene, &game::SpawnManagerContainer::Init);
}

void Application::Run() {
    // A frame that loaded a scene must not use up the timers that the scene has just started.
    constexpr float kLongestFrame = 0.25f;
    constexpr int kPausedFrameRate = 10;
    const Window& window = Service<Window>();
    FramePacer pacer;
    while (!IsQuitRequested()) {
        // Out of sight, frames only serve the platform's events: no time passes in them.
        const bool paused = window.IsPaused();
        // The pacer also runs while paused, so the first frame back does not measure the whole
        // pause. The target rate is read afresh for each frame.
        const float seconds =
            pacer.WaitForNextFrame(paused ? kPausedFrameRate : Service<Screen>().targetFrameRate);
        // A frame that took 3 seconds counts as 0.25; one of 0.016 passes unchanged.
        Frame(paused ? 0 : std::min(seconds, kLongestFrame), !paused);
    }
}

size_t Application::CheckContent(const LaunchOptions& options) {
    const World world(options.seed);
    StartContent(options);
    game::CheckConfigurations();
    // Qualified, since the plain name would find this member function instead.
    return engine::CheckContent();
}

}  // namespace app
