/*
 * Makes assets and shares them through Content's cache, under their type and a key: the resolved
 * path for a file, the table's address for an inline description. ReadAsset makes one when a field
 * asks for it. AssetsAhead gathers those not yet cached through Want, and Make builds them on
 * several threads and then fills the cache from the calling thread, so that a later ReadAsset
 * finds them there.
 */
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/content/asset_codec.h"
#include "engine/content/content.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Keeps the descriptions of inline assets alive, since their addresses are the assets' keys.
struct InlineDescriptions {
    std::vector<Value> kept;
};

// True is not none: it goes on to ReadAsset's check and is reported there.
bool IsNone(const Value& value) {
    return value.IsNil() || (value.IsFlag() && !value.Flag());
}

// A table given to a maker that has only `load` is not inline, so ReadAsset rejects it as no path.
bool IsInline(const AssetMaker& maker, const Value& value) {
    return value.IsTable() && maker.read;
}

/// An inline asset is known by its description's address, which the kept description keeps its own.
std::string KeyOf(const Value& value, bool isInline) {
    return isInline ? fmt::format("{}", static_cast<const void*>(&value.AsTable()))
                    : Service<Content>().Resolve(value.Text());
}

std::shared_ptr<void> MakeInline(const AssetMaker& maker, const Value& value, Reader& reader) {
    // If the table were freed, a new one could take its address and be given this asset by
    // mistake.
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
    // Errors inside the description are reported against its own file, not the field that named
    // it.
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
    if (IsNone(value)) return nullptr;
    const bool isInline = IsInline(maker, value);
    if (!reader.Expect(isInline || value.IsText(), "a resource path", value)) return nullptr;

    Content& content = Service<Content>();
    std::shared_ptr<void>& asset = content.Cached(maker.type, KeyOf(value, isInline));
    // A null result is not remembered as a failure, so the next field to name the same asset tries
    // again.
    if (!asset)
        asset = isInline ? MakeInline(maker, value, reader) : MakeFromFile(maker, value.Text(), reader);
    return asset;
}

// Whatever is wrong with an asset is left for its field's own reading to report.
void AssetsAhead::Want(const AssetMaker& maker, const Value& value,
                       const std::function<std::string()>& where) {
    const bool isInline = IsInline(maker, value);
    if (IsNone(value) || !maker.read || !(isInline || value.IsText())) return;
    Content& content = Service<Content>();
    std::string key = KeyOf(value, isInline);
    if (content.Cached(maker.type, key)) return;
    // Two fields that name the same file before Make runs share one job.
    if (std::ranges::any_of(jobs, [&](const Job& job) { return job.maker == &maker && job.key == key; }))
        return;
    if (isInline) return void(jobs.push_back({&maker, value, std::move(key), where(), true}));
    if (!content.Exists(value.Text())) return;
    // Loaded here, on the calling thread, so that the workers need only the description.
    Value description = content.Load(value.Text());
    if (description.IsNil()) return;
    jobs.push_back(
        {&maker, std::move(description), std::move(key), content.Resolve(value.Text()) + ".lua", false});
}

void AssetsAhead::Make() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker, so no two threads touch the same job.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            Reader reader(job.place);
            // Errors are held in the job and reported after the workers are done, in the order of
            // the jobs.
            reader.held = &job.errors;
            job.made = job.maker->read(job.description, reader);
        }
    };
    if (jobs.size() > 1) {
        // Three jobs on eight cores start three threads. The count of cores may be given as 0,
        // hence the lower bound. The threads are joined when the vector goes out of scope, before
        // the results are read.
        std::vector<std::jthread> workers(
            std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), jobs.size()));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    } else {
        work();
    }
    // As a field's reading would have, in the order of the fields.
    Content& content = Service<Content>();
    for (Job& job : jobs) {
        for (const std::string& error : job.errors) content.Report(error);
        if (job.isInline) Service<InlineDescriptions>().kept.push_back(job.description);
        content.Cached(job.maker->type, job.key) = std::move(job.made);
    }
    jobs.clear();
}

}  // namespace engine
