#pragma once

#include <memory>
#include <string>

namespace engine {

/// Shared, read-only data: a mesh, a clip, a table. In content it is a resource path, the description
/// itself, or `false` for none; either way it is built once a run. `LoadAsset` gets one from code.
///
/// `T` is a described record, or has a `Codec`. One that is not a Lua file has instead
/// `static std::shared_ptr<T> LoadResource(const std::string& path, Reader& reader)`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> data, std::string path = {})
        : data(std::move(data)), path(std::move(path)) {}

    explicit operator bool() const { return data != nullptr; }
    const T* Get() const { return data.get(); }
    /// These throw when it is empty.
    const T* operator->() const { return &**this; }
    const T& operator*() const;
    const std::shared_ptr<const T>& Shared() const { return data; }
    /// Empty unless it came from a file of its own.
    const std::string& Path() const { return path; }

    bool operator==(const Asset& other) const { return data == other.data; }

private:
    std::shared_ptr<const T> data;
    std::string path;
};

[[noreturn]] void ThrowEmptyAsset();

template <class T>
const T& Asset<T>::operator*() const {
    if (!data) ThrowEmptyAsset();
    return *data;
}

}  // namespace engine
