/*
 * Pins the preferences file byte by byte and follows what a start does when the file or its backup
 * is gone or damaged. Values go into pools by type; a save writes them to the file and, as base64,
 * to the KeyValueStore, and the next start turns to the backup when the file fails. The tests
 * damage both at moments when no change is waiting to be saved over them.
 */
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/framework/x_player_prefs.h"
#include "kits/encoding/bytes.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace XPlayerPrefs;

class Preferences : public WorldTest {
protected:
    std::string Path() const { return DataFolder() + "/xplayerprefs.sav"; }
};

TEST_F(Preferences, TheFileAndItsBackupHaveTheAgreedForm) {
    SetInt("qarntoggle", 1);
    SetVector2("at", {0.5f, 2});
    Save();
    const std::string payload =
        R"({"strPool":{},"floatPool":{},"intPool":{"qarntoggle":{"Key":"qarntoggle","Value":1}},"boolPool":{},)"
        R"("vector2Pool":{"at":{"Key":"at","ValueX":0.5,"ValueY":2}},"vector3Pool":{},"IsLoaded":false})";
    // The header takes 16 bytes: the marker at 0, the checksum at 8, the payload length at 12; the
    // payload follows.
    const uint32_t words[] = {Crc32(payload), static_cast<uint32_t>(payload.size())};
    const std::string image = "SAVEDATA" + std::string(reinterpret_cast<const char*>(words), 8) + payload;
    EXPECT_EQ(ReadFile(Path()), image);
    EXPECT_EQ(Service<KeyValueStore>().GetString("xplayerprefs.sav_bkdata"), ToBase64(image));
    // The well-known check value of CRC-32. The image above is built with the same Crc32, so it
    // could not show a wrong one.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

TEST_F(Preferences, QuittingSavesAndKeysIgnoreCase) {
    SetInt("Starts", 3);
    SetInt("STARTS", 4);
    // Kept beside the number 4: types have separate pools, so the same name has no float and
    // GetFloat gives its default, 9.
    SetString("starts", "四");
    SetVector3("gone", kOne);
    DeleteKey("GONE");
    Restart();
    EXPECT_EQ(GetInt("starts"), 4);
    EXPECT_EQ(GetString("Starts"), "四");
    EXPECT_EQ(GetFloat("starts", 9), 9);
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(Preferences, GoingToTheBackgroundSavesButAMereLossOfFocusDoesNot) {
    SetInt("a", 1);
    NotifyApplicationFocus(false);
    EXPECT_FALSE(FileExists(Path()));
    NotifyApplicationPause(true);
    NotifyApplicationFocus(false);
    EXPECT_TRUE(FileExists(Path()));
}

TEST_F(Preferences, ADamagedFileLeadsToTheBackup) {
    SetInt("a", 7);
    Quit();
    const std::string good = *ReadFile(Path());
    const auto patched = [&](size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // Empty, one byte short of the header, a cut payload, then a wrong marker, checksum and
    // lengths. Adding 16 to a length of 0xFFFFFFFF in 32 bits would wrap to 15.
    for (const std::string& bytes :
         {std::string(), good.substr(0, 15), good.substr(0, 40), patched(4, "X"), patched(8, "crc!"),
          patched(12, "\xFF\xFF\xFF\xFF"), patched(14, "\x7F")}) {
        ASSERT_TRUE(WriteFileAtomically(Path(), bytes));
        Restart();
        EXPECT_EQ(GetInt("a"), 7);
        Quit();
    }
}

// Each fallback says what it found in one line. A damaged file is kept aside, and the backup, when it
// is whole, gives the values and is written again by the next save.
TEST_F(Preferences, TheBackupStandsInWheneverItIsWholeAndEveryFallbackIsLoggedOnce) {
    SetInt("a", 7);
    Quit();
    const std::string good = *ReadFile(Path());
    // Framed with a right checksum and length, this text gets as far as the JSON reading and fails
    // there.
    const std::string notJson = "nope";
    const uint32_t words[] = {Crc32(notJson), static_cast<uint32_t>(notJson.size())};
    const std::string framedNotJson =
        "SAVEDATA" + std::string(reinterpret_cast<const char*>(words), 8) + notJson;
    const std::string crcDamaged = std::string(good).replace(8, 4, "crc!");

    enum class Backup { Whole, Damaged, Absent };
    struct Case {
        std::optional<std::string> file;
        Backup backup;
        std::string says;
    };
    // The order matters, as files set aside stay: the four damaged ones take .damaged, .damaged2,
    // .damaged3 and .damaged4 in turn.
    const Case cases[] = {
        {std::nullopt, Backup::Whole, " is missing; the preferences come from its backup"},
        {framedNotJson, Backup::Whole, " cannot be read and is set aside as " + Path() + ".damaged; the"},
        {crcDamaged, Backup::Whole, ".damaged2; the preferences come from its backup"},
        {crcDamaged, Backup::Damaged,
         ".damaged3, and its backup is damaged too; the preferences start afresh"},
        {std::nullopt, Backup::Damaged, " is missing, and its backup is damaged too"},
        {framedNotJson, Backup::Absent, ".damaged4, and there is no backup; the preferences start afresh"},
    };
    const std::string key = "xplayerprefs.sav_bkdata";
    for (const Case& laid : cases) {
        SCOPED_TRACE(laid.says);
        // Nothing is set from here to the next Restart, so that one has no change to save over the
        // files laid below.
        Restart();
        std::filesystem::remove(Path());
        if (laid.file) {
            ASSERT_TRUE(WriteFileAtomically(Path(), *laid.file));
        }
        // These 8 base64 characters decode to 6 bytes, less than a header.
        if (laid.backup == Backup::Damaged) Service<KeyValueStore>().SetString(key, "SAVEDATA");
        if (laid.backup == Backup::Absent) Service<KeyValueStore>().Delete(key);
        const size_t before = TimesLogged(Path());
        Restart();
        EXPECT_EQ(GetInt("a"), laid.backup == Backup::Whole ? 7 : 0);
        EXPECT_EQ(TimesLogged(Path()), before + 1);
        EXPECT_TRUE(Logged(Path() + laid.says));
        SetInt("a", 7);
        Quit();
        Restart();
        EXPECT_EQ(GetInt("a"), 7);
        // The quit wrote a whole file, so this start needs no fallback and logs nothing more.
        EXPECT_EQ(TimesLogged(Path()), before + 1);
    }
    for (const char* suffix : {".damaged", ".damaged2"}) EXPECT_TRUE(FileExists(Path() + suffix)) << suffix;
}

TEST_F(Preferences, AFailedSaveIsRetriedAndAnUnchangedOneWritesNothing) {
    SetInt("a", 7);
    // A folder in the temporary file's place makes the write fail.
    std::filesystem::create_directory(Path() + ".tmp");
    Save();
    ExpectError("cannot write");
    EXPECT_FALSE(Logged("XPlayerPref Data saved."));

    std::filesystem::remove(Path() + ".tmp");
    // No value is set again: the failed save left the change waiting.
    Save();
    EXPECT_TRUE(std::filesystem::remove(Path()));

    // Setting the value it already has is no change, so the removed file does not come back.
    SetInt("a", 7);
    Save();
    EXPECT_FALSE(FileExists(Path()));
}

}  // namespace
}  // namespace game
