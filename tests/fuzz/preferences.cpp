// The preferences: whatever lies in xplayerprefs.sav, or in its spare copy in the key-value store, loads,
// and a save gives back on the next start what was loaded before it. The first byte picks where the rest
// goes, so that the fuzzer can reach the values behind the checksum.
#include "engine/core/service.h"
#include "engine/platform/key_value_store.h"
#include "fuzz_target.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/framework/x_player_prefs_save_model.h"
#include "kits/encoding/bytes.h"
#include "kits/encoding/json.h"
#include "kits/save_file/stored.h"
#include "scratch_folder.h"

namespace {

using game::XPlayerPrefsSaveModel;

enum class Shape { File, Payload, SpareText, SparePayload, Count };

/// The file as the store writes it, around any payload.
std::string Framed(std::string_view payload) {
    std::string image = "SAVEDATA";
    for (const uint32_t word : {engine::Crc32(payload), static_cast<uint32_t>(payload.size())}) {
        for (int i = 0; i < 4; ++i) image += static_cast<char>(word >> 8 * i);
    }
    return image.append(payload);
}

void PutSpare(const fuzz::ScratchFolder& folder, std::string_view text) {
    const std::string key = std::string(game::XPlayerPrefs::SaveFileName) + "_bkdata";
    folder.Put("values.json", engine::WriteJson(engine::Table{.entries = {{key, std::string(text)}}}, false));
    folder.Put(game::XPlayerPrefs::SaveFileName, "damaged");
}

void Lay(const fuzz::ScratchFolder& folder, Shape shape, std::string_view rest) {
    const char* file = game::XPlayerPrefs::SaveFileName;
    if (shape == Shape::File) folder.Put(file, rest);
    if (shape == Shape::Payload) folder.Put(file, Framed(rest));
    if (shape == Shape::SpareText) PutSpare(folder, rest);
    if (shape == Shape::SparePayload) PutSpare(folder, engine::ToBase64(Framed(rest)));
}

template <class T>
engine::Value Stored(const T& value) {
    if constexpr (requires { T::length(); }) {
        std::vector<float> axes;
        axes.reserve(T::length());
        for (int axis = 0; axis < T::length(); ++axis) axes.push_back(value[axis]);
        return engine::ToStored(axes);
    } else {
        return engine::ToStored(value);
    }
}

std::string Snapshot(XPlayerPrefsSaveModel& model) {
    std::string all;
    model.ForEachPool([&](const char* name, const auto& pool) {
        for (const auto& [key, value] : pool)
            all += fmt::format("{} {}: {}\n", name, key, engine::WriteJson(Stored(value), false));
    });
    return all;
}

/// What a start of the game finds.
std::string LoadAfterStart(const fuzz::ScratchFolder& folder, XPlayerPrefsSaveModel& model) {
    engine::StartService<engine::KeyValueStore>();
    model.LoadFromData(folder.Path(), game::XPlayerPrefs::SaveFileName);
    return Snapshot(model);
}

}  // namespace

FUZZ_TARGET(preferences) {
    if (input.empty()) return;
    const fuzz::ScratchFolder folder;
    Lay(folder, static_cast<Shape>(input[0] % static_cast<int>(Shape::Count)), input.substr(1));

    XPlayerPrefsSaveModel first;
    const std::string before = LoadAfterStart(folder, first);
    bool saved = false;
    first.Save(folder.Path(), game::XPlayerPrefs::SaveFileName, [&] { saved = true; });
    FUZZ_CHECK(saved);
    XPlayerPrefsSaveModel second;
    FUZZ_CHECK(LoadAfterStart(folder, second) == before);
}
