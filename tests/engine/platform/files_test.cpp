/*
 * Checks that files and stored key values survive failed writes, torn lines and damaged contents.
 * The tests spoil a file on disk on purpose, then write or restart and compare what is left.
 */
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
    // A folder under the temporary name makes the next write fail while the old file is still in
    // place.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    ExpectError("cannot write " + path);
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(Files, AnAppendedLineComesAfterTheLastWholeOne) {
    const std::string path = DataFolder() + "/lines.txt";
    ASSERT_TRUE(AppendWholeLine(path, "鹿\n"));
    // The two bytes at the end are the first two of the three that encode 鹿, so the torn line
    // stops in the middle of a character.
    ASSERT_TRUE(WriteFileAtomically(path, *ReadFile(path) + "torn \xE9\xB9"));
    ASSERT_TRUE(AppendWholeLine(path, "second\n"));
    EXPECT_EQ(ReadFile(path), "鹿\nsecond\n");
    // Without a line break there is no whole line to keep, so the appended line replaces
    // everything.
    ASSERT_TRUE(WriteFileAtomically(path, "no break at all"));
    ASSERT_TRUE(AppendWholeLine(path, "only\n"));
    EXPECT_EQ(ReadFile(path), "only\n");
}

TEST_F(Files, KeyValuesOutlastTheRunAndADamagedFileIsSetAsideBeforeItIsReplaced) {
    Service<KeyValueStore>().SetString("name", "鹿");
    Service<KeyValueStore>().SetInt("count", -3);
    Restart();
    EXPECT_EQ(Service<KeyValueStore>().GetString("name"), "鹿");
    EXPECT_EQ(Service<KeyValueStore>().GetInt("count"), -3);
    // A text that is not a number gives the fallback.
    EXPECT_EQ(Service<KeyValueStore>().GetInt("name", 9), 9);

    const std::string path = DataFolder() + "/values.json";
    // The suffix counts up because the copies from earlier rounds stay in the folder.
    const std::pair<const char*, std::string> damages[] = {
        {".damaged", ""}, {".damaged2", "{\"name\": \"x"}, {".damaged3", "[1]"}, {".damaged4", "\xff\xfe"}};
    for (const auto& [suffix, damage] : damages) {
        ASSERT_TRUE(WriteFileAtomically(path, damage));
        Restart();
        EXPECT_FALSE(Service<KeyValueStore>().Has("name")) << damage;
        EXPECT_TRUE(Logged(fmt::format("{0} cannot be read and is set aside as {0}{1}", path, suffix)));
        // This write replaces values.json, and the copy set aside must still hold the damaged
        // bytes afterwards.
        Service<KeyValueStore>().SetInt("count", 1);
        EXPECT_EQ(ReadFile(path + suffix), damage);
    }
    // What does not fit is dropped, but the file is sound.
    ASSERT_TRUE(WriteFileAtomically(path, R"({"name": 4, "count": "5"})"));
    Restart();
    EXPECT_FALSE(Service<KeyValueStore>().Has("name"));
    // The text "5" reads as the number 5, while the number under "name" is not taken as a text.
    EXPECT_EQ(Service<KeyValueStore>().GetInt("count"), 5);
    EXPECT_FALSE(FileExists(path + ".damaged5"));
}

}  // namespace
}  // namespace engine
