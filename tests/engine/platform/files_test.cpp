#include "engine/platform/files.h"

#include <filesystem>

#include "engine/core/service.h"
#include "engine/platform/key_value_store.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Files = WorldTest;

TEST_F(Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const std::string path = DataFolder() + "/new/file";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    ExpectError("cannot write " + path);
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(Files, KeyValuesOutlastTheRunAndDamageReadsAsEmpty) {
    Service<KeyValueStore>().SetString("name", "鹿");
    Service<KeyValueStore>().SetInt("count", -3);
    Restart();
    EXPECT_EQ(Service<KeyValueStore>().GetString("name"), "鹿");
    EXPECT_EQ(Service<KeyValueStore>().GetInt("count"), -3);
    EXPECT_EQ(Service<KeyValueStore>().GetInt("name", 9), 9);

    for (const char* damage : {"", "{\"name\": \"x", "[1]", "{\"name\": 4}", "\xff\xfe"}) {
        ASSERT_TRUE(WriteFileAtomically(DataFolder() + "/values.json", damage));
        Restart();
        EXPECT_FALSE(Service<KeyValueStore>().Has("name")) << damage;
    }
}

}  // namespace
}  // namespace engine
