#include "game/shell/helpers/loader.h"

#include <stdexcept>

namespace game::Loader {

Ref<Object> LoadTemplate(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("\"" + path + "\" names no folder");
    const Prefab prefab = Prefab::Load("Prefabs/" + path);
    if (!prefab) return nullptr;
    Object& instance = Instantiate(prefab);
    instance.SetName(path.substr(slash + 1, path.find('/', slash + 1) - slash - 1));
    return instance;
}

}  // namespace game::Loader
