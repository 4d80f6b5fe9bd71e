/*
 * Saves values, makes the service start over, and compares what it reads back, so that the file on
 * disk is tested rather than the memory of the running service. Some tests first put raw bytes in
 * place of the save, or block the writing of it. The last one kills forked child processes during
 * their saves and inspects the two copies left behind.
 */
#include "kits/save_file/save_file.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "kits/encoding/json.h"
#include "support/world_test.h"

namespace engine {
namespace {

NAMED_ENUM(Snack, Grass, Bread, Sushi);

struct Meal {
    static void SavedFields(auto& f) {
        f.Field("snack", &Meal::snack);
        f.Field("size", &Meal::size);
    }
    // clang-tidy 14 takes the zero that a defaulted comparison is weighed against for a pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Meal&) const = default;

    Snack snack = Snack::Grass;
    float size = 1;
};

class Saves : public WorldTest {
protected:
    static SaveFile& File() { return Service<SaveFile>(); }
    std::string Path() const { return DataFolder() + "/save.json"; }
    void RestartWith(const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomically(Path(), bytes));
        Restart();
    }
};

TEST_F(Saves, EveryShapeSurvivesARestart) {
    // 0.1 has no exact binary form, so the comparison after the restart holds only if a float is
    // written with enough digits to give back the same float.
    const std::map<Meal, int> eaten{{{Snack::Bread, 0.1f}, 3}, {{Snack::Sushi, 2}, -7}};
    File().Save("eaten", eaten);
    File().Save("name", std::string("鹿"));
    File().Save("none", std::vector<Snack>());
    File().Save("gone", true);
    File().DeleteKey("gone");
    Restart();
    EXPECT_EQ(File().Load("eaten", std::map<Meal, int>()), eaten);
    EXPECT_EQ(File().Load("name", std::string()), "鹿");
    // The default holds an element, so an empty result can only be the stored empty list.
    EXPECT_TRUE(File().Load("none", std::vector{Snack::Bread}).empty());
    EXPECT_FALSE(File().KeyExists("gone"));

    File().DeleteFile();
    Restart();
    EXPECT_FALSE(File().KeyExists("name"));
}

TEST_F(Saves, WhatDoesNotFitReadsAsTheDefault) {
    RestartWith(R"({"text": "7", "huge": 1e30, "half": 0.5, "snack": "Gravel", "short": [true],
        "long": [1, 2, 3], "list": ["Sushi", 99, "Gravel"], "meal": {"snack": 2, "size": 4}})");
    // Each of these must give the default 5: a text is not turned into a number, 1e30 is beyond an
    // int, 0.5 is not whole, an object is no number and the last key is missing.
    for (const char* key : {"text", "huge", "half", "meal", "absent"})
        EXPECT_EQ(File().Load(key, 5), 5) << key;
    EXPECT_EQ(File().Load("snack", Snack::Bread), Snack::Bread);
    // The file's single element replaces the first of the default's three, and the other two
    // remain.
    EXPECT_EQ(File().Load("short", std::array<bool, 3>{}), (std::array{true, false, false}));
    EXPECT_EQ(File().Load("long", std::array<int, 2>{}), (std::array{1, 2}));
    EXPECT_EQ(File().Load("list", std::vector<Snack>()), std::vector{Snack::Sushi});
    // An enum is read by name, so the number 2 leaves snack at Grass, while size is still read.
    EXPECT_EQ(File().Load("meal", Meal()), (Meal{Snack::Grass, 4}));
}

TEST_F(Saves, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    File().Save("keys", 3);
    // Cut short, empty, and nested 100000 deep. Files set aside earlier stay, so the suffix counts
    // up and the order of this list matters.
    const std::pair<const char*, std::string> damages[] = {
        {".damaged", "{\"keys\": 4"}, {".damaged2", ""}, {".damaged3", std::string(100000, '[')}};
    for (const auto& [suffix, bytes] : damages) {
        RestartWith(bytes);
        EXPECT_EQ(File().Load("keys", 0), 3);
        File().Save("other", true);
        EXPECT_EQ(ReadFile(Path() + suffix), bytes);
    }
}

TEST_F(Saves, AFailedWriteLeavesTheOldSaveAndIsMadeUpLater) {
    File().Save("keys", 3);
    const auto before = ReadFile(Path());
    // A directory under this name keeps the temporary file from being opened for writing.
    std::filesystem::create_directory(Path() + ".tmp");
    File().Save("keys", 4);
    ExpectError("cannot write");
    EXPECT_EQ(ReadFile(Path()), before);

    std::filesystem::remove(Path() + ".tmp");
    // The same value as in the failed save: if it were skipped as unchanged, the file would still
    // say 3.
    File().Save("keys", 4);
    Restart();
    EXPECT_EQ(File().Load("keys", 0), 4);
}

/// Says that it has begun, and saves for ever, alternating two values.
[[noreturn]] void SaveUntilKilled(int ready, const std::vector<int> (&values)[2]) {
    (void)!write(ready, "!", 1);
    // Starting at 1 makes the first save differ from values[0], which the child inherits in memory
    // from its parent.
    for (int i = 1;; ++i) Service<SaveFile>().Save("list", values[i % 2]);
}

// Each round kills a process at a random moment of its saving: in the write, the sync, a rename, or
// between the save and its spare. BRAMBOK_KILL_ROUNDS asks for more rounds than the usual 200.
TEST_F(Saves, KillsWhileSavingLoseAtMostTheWriteUnderWay) {
    const char* asked = std::getenv("BRAMBOK_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 200;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    const std::map<Meal, int> eaten{{{Snack::Sushi, 2}, 5}};
    File().Save("eaten", eaten);
    File().Save("name", std::string("鹿"));
    const std::vector<int> values[] = {std::vector(2000, 1), std::vector(3000, 2)};
    const auto started = std::chrono::steady_clock::now();
    File().Save("list", values[0]);
    const auto oneSave = std::chrono::steady_clock::now() - started;
    // Most moments fall inside the child's first save, a few just after it.
    std::uniform_int_distribution<int64_t> moment(0, oneSave * 5 / 4 / std::chrono::microseconds(1));

    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(ready[1], values);
        char byte;
        // Waits until the child runs, so that the delay is not spent on the fork.
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        usleep(static_cast<useconds_t>(moment(random)));
        kill(child, SIGKILL);
        // The files stand still only once the child is gone, so this comes before they are read.
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);

        for (const std::string& copy : {Path(), Path() + ".spare"})
            ASSERT_TRUE(IsJsonObject(ParseJson(ReadFile(copy).value_or("")).value_or(Value()))) << copy;
        // Reads the disk afresh; the parent's service still holds its own values in memory.
        const SaveFile found;
        ASSERT_EQ(found.Load("eaten", std::map<Meal, int>()), eaten) << "round " << round;
        ASSERT_EQ(found.Load("name", std::string()), "鹿");
        const auto list = found.Load("list", std::vector<int>());
        ASSERT_TRUE(list == values[0] || list == values[1]) << "round " << round;
        ASSERT_FALSE(FileExists(Path() + ".damaged"));
    }
}

}  // namespace
}  // namespace engine
