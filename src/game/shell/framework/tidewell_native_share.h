#pragma once

#include "engine/graphics/image.h"
#include "game/shell/singletons/created_singletons.h"

namespace game {

/// Hands a picture and a few words to the phone's share dialog.
class TidewellNativeShare : public AutoSingleton<TidewellNativeShare> {
public:
    /// Without a texture, the screen is shared.
    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                      std::shared_ptr<const Image> texture);
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    static void Share(const std::string& title, const std::string& desc, const std::string& url,
                      const std::string& imagePath);

private:
    Routine WriteAndShare(std::string title, std::string desc, std::string url,
                          std::shared_ptr<const Image> texture);
};

}  // namespace game
