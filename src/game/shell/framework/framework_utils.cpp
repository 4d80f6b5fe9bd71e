#include "game/shell/framework/framework_utils.h"

#include "engine/platform/environment.h"
#include "engine/platform/key_value_store.h"

namespace game::FrameworkUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kUserIdKey = "player-uuid";
constexpr int kUserIdBytes = 16;

const char* UserIdPrefix() {
    const Platform platform = Service<Environment>().machine.platform;
    if (platform == Platform::IPhone) return "ios";
    return platform == Platform::Android ? "android" : "player";
}

}  // namespace

std::string_view WithoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
    return text;
}

std::string GetRandomUserId() {
    KeyValueStore& store = Service<KeyValueStore>();
    std::string id = store.GetString(kUserIdKey);
    if (!id.empty()) {
        Log("{}", id);
        return id;
    }
    id = UserIdPrefix();
    for (int i = 0; i < kUserIdBytes; ++i) id += fmt::format("{:02x}", Random().Range(0, 256));
    store.SetString(kUserIdKey, id);
    return id;
}

}  // namespace game::FrameworkUtils
