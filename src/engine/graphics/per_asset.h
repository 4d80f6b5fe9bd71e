#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

/// Keeps a `Derived`, made from a `Source`, for as long as that source lives.
template <class Source, class Derived>
class PerAsset {
public:
    Derived& Get(const std::shared_ptr<const Source>& source) {
        Kept& entry = kept[source.get()];
        // An expired entry belongs to an earlier source at the same address.
        if (entry.source.expired()) entry = {source, std::make_unique<Derived>(*source)};
        return *entry.derived;
    }

    /// Frees what has outlived its source.
    void Sweep() {
        std::erase_if(kept, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Kept {
        std::weak_ptr<const Source> source;
        std::unique_ptr<Derived> derived;
    };

    std::unordered_map<const Source*, Kept> kept;
};

}  // namespace engine
