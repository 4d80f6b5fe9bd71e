/*
 * Saves a picture as a JPEG in the data folder, then passes its path and the words on to be
 * shared. The work runs as a routine because it has to wait for frames to end. Each share writes
 * to the same path, so a later picture replaces the earlier one.
 */
#include "game/shell/framework/tidewell_native_share.h"

#include "engine/graphics/graphics.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "game/shell/framework/tw_core_utils.h"

namespace game {

constexpr float kShareDelay = 0.2f;  // seconds

void TidewellNativeShare::ShareTexture(const std::string& title, const std::string& desc,
                                       const std::string& url, std::shared_ptr<const Image> texture) {
    StartRoutine(WriteAndShare(title, desc, url, std::move(texture)));
}

void TidewellNativeShare::ShareScreenShot(const std::string& title, const std::string& desc,
                                          const std::string& url) {
    ShareTexture(title, desc, url, nullptr);
}

void TidewellNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                                const std::string& imagePath) {
    if (Service<Environment>().machine.platform != Platform::Editor)
        TWCoreUtils::SocialShare(title, desc, url, imagePath);
}

// The arguments are taken by value because the routine goes on after ShareTexture has returned,
// when references to the caller's strings could dangle.
Routine TidewellNativeShare::WriteAndShare(std::string title, std::string desc, std::string url,
                                           std::shared_ptr<const Image> texture) {
    const std::string directory = Service<Environment>().DataPath("datas");
    const std::string path = directory + "/screencapture.jpg";
    if (!FileExists(directory)) Log("create temp screenshot directory");  // the write makes it
    co_await EndOfFrame();
    // The screen is captured after the frame's end, so that it is fully drawn. A failed write ends
    // the routine, and nothing is shared.
    if (!WriteFileAtomically(path, texture ? texture->ToJpeg() : CaptureScreen().ToJpeg())) co_return;
    co_await EndOfFrame();
    // Counted in real time, so the wait also ends while the time scale is 0.
    co_await WaitRealSeconds(kShareDelay);
    Share(title, desc, url, path);
}

}  // namespace game
