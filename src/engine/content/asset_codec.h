#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/codec.h"

namespace engine {

/// How to make one kind of asset: from a description or, when `load` is set, from a path.
struct AssetMaker {
    const std::type_info& type;
    std::shared_ptr<void> (*read)(const Value&, Reader&) = nullptr;
    std::shared_ptr<void> (*load)(const std::string&, Reader&) = nullptr;
};

std::shared_ptr<void> ReadAsset(const AssetMaker& maker, const Value& value, Reader& reader);

/// The assets that fields are about to read, of the kinds whose making touches nothing but their own
/// descriptions (`Codec<T>::kMadeOnAnyThread`). Those not made yet are made at once, on every core.
class AssetsAhead {
public:
    void Want(const AssetMaker& maker, const Value& value, const std::function<std::string()>& where);
    void Make();

private:
    struct Job {
        const AssetMaker* maker;
        Value description;
        std::string key;
        std::string place;
        bool isInline;
        std::shared_ptr<void> made{};
        std::vector<std::string> errors{};
    };

    std::vector<Job> jobs;
};

template <class T>
struct Codec<Asset<T>> {
    static const AssetMaker& Maker() {
        static const AssetMaker maker = [] {
            AssetMaker made{typeid(T)};
            if constexpr (requires(const std::string& path, Reader& reader) {
                              T::LoadResource(path, reader);
                          }) {
                made.load = [](const std::string& path, Reader& inner) -> std::shared_ptr<void> {
                    return T::LoadResource(path, inner);
                };
            } else {
                made.read = [](const Value& description, Reader& inner) -> std::shared_ptr<void> {
                    auto asset = std::make_shared<T>();
                    ReadValue(*asset, description, inner);
                    return asset;
                };
            }
            return made;
        }();
        return maker;
    }
    /// How a field of this asset is made ahead, if it may be.
    static const AssetMaker* MakerAhead() {
        if constexpr (requires { requires Codec<T>::kMadeOnAnyThread; }) return &Maker();
        return nullptr;
    }
    static void Read(Asset<T>& out, const Value& value, Reader& reader) {
        out = {std::static_pointer_cast<const T>(ReadAsset(Maker(), value, reader)), value.Text()};
    }
    static Value Write(const Asset<T>& field) { return field ? Value(field.Path()) : Value(); }
};

/// Null for a field of anything but an asset that may be made ahead.
template <class M>
const AssetMaker* MakerAhead() {
    if constexpr (requires { Codec<M>::MakerAhead(); }) return Codec<M>::MakerAhead();
    return nullptr;
}

/// Empty, after a reported error, when there is no such resource.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    Reader reader("LoadAsset");
    return ReadValue<Asset<T>>(path, reader);
}

}  // namespace engine
