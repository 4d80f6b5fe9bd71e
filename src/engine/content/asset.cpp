#include <stdexcept>

#include "engine/content/asset_codec.h"
#include "engine/content/content.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Keeps the descriptions of inline assets alive, since their addresses are the assets' keys.
struct InlineDescriptions {
    std::vector<Value> kept;
};

std::shared_ptr<void> MakeInline(const AssetMaker& maker, const Value& value, Reader& reader) {
    Service<InlineDescriptions>().kept.push_back(value);
    Reader inner(reader.Where());
    return maker.read(value, inner);
}

std::shared_ptr<void> MakeFromFile(const AssetMaker& maker, const std::string& path, Reader& reader) {
    if (maker.load) return maker.load(path, reader);
    Content& content = Service<Content>();
    if (!content.Exists(path)) {
        reader.Error("unknown resource \"{}\"", path);
        return nullptr;
    }
    const Value description = content.Load(path);
    Reader inner(content.Resolve(path) + ".lua");
    // Every maker without `load` has `read`.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    return description.IsNil() ? nullptr : maker.read(description, inner);
}

}  // namespace

void ThrowEmptyAsset() {
    throw std::runtime_error("used an asset that is not set");
}

std::shared_ptr<void> ReadAsset(const AssetMaker& maker, const Value& value, Reader& reader) {
    if (value.IsNil() || (value.IsFlag() && !value.Flag())) return nullptr;
    const bool isInline = value.IsTable() && maker.read;
    if (!reader.Expect(isInline || value.IsText(), "a resource path", value)) return nullptr;

    Content& content = Service<Content>();
    const void* address = &value.AsTable();
    std::shared_ptr<void>& asset =
        content.Cached(maker.type, isInline ? fmt::format("{}", address) : content.Resolve(value.Text()));
    if (!asset)
        asset = isInline ? MakeInline(maker, value, reader) : MakeFromFile(maker, value.Text(), reader);
    return asset;
}

}  // namespace engine
