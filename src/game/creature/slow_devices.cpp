/*
 * Lowers the render scale to 0.7 when the device's name or model contains one of two words, and
 * logs both strings on every device.
 */
#include "game/creature/slow_devices.h"

#include <cctype>

#include "engine/platform/environment.h"
#include "engine/platform/screen.h"
#include "game/game.h"

namespace game {
namespace {

constexpr int kTallScreen = 901;  // pixels
constexpr float kReducedScale = 0.7f;

std::string Lowered(std::string text) {
    // Bytes of a non-ASCII name can be negative as char, which tolower does not accept.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool NamesASlowFamily(const std::string& text) {
    return text.find("huawei") != std::string::npos || text.find("hornor") != std::string::npos;
}

}  // namespace

void HuaweiSpeedhackSpecial() {
    const std::string name = Lowered(Service<Environment>().machine.deviceName);
    const std::string model = Lowered(Service<Environment>().machine.deviceModel);
    LogWarning("[SYS:deviceName]{}\n[SYS:deviceModel]{}", name, model);
    Screen& screen = Service<Screen>();
    // A match in the model alone also needs 901 pixels of height; at 900 the scale is left alone.
    if (NamesASlowFamily(name) || (NamesASlowFamily(model) && screen.size.y >= kTallScreen)) {
        screen.renderScale = kReducedScale;
    }
}

}  // namespace game
