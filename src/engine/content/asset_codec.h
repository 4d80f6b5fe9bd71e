#pragma once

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

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& out, const Value& value, Reader& reader) {
        AssetMaker maker{typeid(T)};
        if constexpr (requires { T::LoadResource(value.Text(), reader); }) {
            maker.load = [](const std::string& path, Reader& inner) -> std::shared_ptr<void> {
                return T::LoadResource(path, inner);
            };
        } else {
            maker.read = [](const Value& description, Reader& inner) -> std::shared_ptr<void> {
                auto made = std::make_shared<T>();
                ReadValue(*made, description, inner);
                return made;
            };
        }
        out = {std::static_pointer_cast<const T>(ReadAsset(maker, value, reader)), value.Text()};
    }
    static Value Write(const Asset<T>& field) { return field ? Value(field.Path()) : Value(); }
};

/// Empty, after a reported error, when there is no such resource.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    Reader reader("LoadAsset");
    return ReadValue<Asset<T>>(path, reader);
}

}  // namespace engine
