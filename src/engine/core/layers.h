#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, a bit each. In content it is a list of layer names, or `{ except = { ... } }`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// A number that is no layer adds nothing.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= layer >= 0 && layer < kLayerCount ? 1u << layer : 0;
        return mask;
    }

    constexpr bool Has(int layer) const { return (bits & Of({layer}).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The layers' names and which of them touch. A service, filled from "tables/layers".
class LayerTable {
public:
    LayerTable();

    /// -1 for an unknown name.
    int Find(std::string_view name) const;
    const std::string& Name(int layer) const { return names.at(layer); }
    void SetName(int layer, std::string name) { names.at(layer) = std::move(name); }

    LayerMask CollidesWith(int layer) const { return matrix.at(layer); }
    void IgnoreCollisions(int a, int b);

private:
    std::array<std::string, kLayerCount> names;
    std::array<LayerMask, kLayerCount> matrix;
};

/// -1 for an unknown name.
int LayerNamed(std::string_view name);

}  // namespace engine
