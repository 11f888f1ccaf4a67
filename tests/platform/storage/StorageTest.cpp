/*
 * Checks preferences, file errors and the JSON reader, with a fresh temporary folder for the tests
 * that touch the disk. Preferences go in through one store and are judged by another opened on the
 * same path, so what counts is what reached the file.
 */
#include "host/files/DiskFiles.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/PreferenceStore.h"
#include "support/PlayTest.h"

namespace tb {
namespace {

struct StorageTest : testing::Test {
    TempFolder folder;
    DiskFiles disk;
    // Nothing here creates the folder "new", so a save that succeeds has made it.
    std::filesystem::path file = folder.Path() / "new/preferences.json";
};

TEST_F(StorageTest, PreferencesKeepTheirKindsAndReachTheFileOnlyWhenSaved) {
    PreferenceStore store(disk, file);
    store.SetInt("int", -3);
    store.SetFloat("float", 2);
    // The byte FF is never valid UTF-8, so the check below compares just the tail of the text.
    store.SetString("text", "\xff 1e999");
    EXPECT_FALSE(PreferenceStore(disk, file).HasKey("int"));
    ASSERT_TRUE(store.Save());

    const PreferenceStore again(disk, file);
    EXPECT_EQ(again.GetInt("int"), -3);
    EXPECT_EQ(again.GetFloat("float"), 2);
    // A key of another kind gives the fallback: the stored float 2 is not read as an int.
    EXPECT_EQ(again.GetInt("float", 9), 9);
    EXPECT_TRUE(again.GetString("text").ends_with(" 1e999"));
}

TEST_F(StorageTest, ADamagedPreferenceFileIsSetAside) {
    WriteFile(file, R"({"int": 1, "cut)");
    EXPECT_FALSE(PreferenceStore(disk, file).HasKey("int"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"int": 1, "cut)");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StorageTest, AFailedSaveOfPreferencesIsTriedAgain) {
    // A plain file blocks the parent folder, and the unsaved value has to outlive the first
    // failure.
    WriteFile(file.parent_path(), "a file where the folder should be");
    PreferenceStore store(disk, file);
    store.SetInt("int", 1);
    EXPECT_FALSE(store.Save());
    std::filesystem::remove(file.parent_path());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(disk, file).GetInt("int"), 1);
}

TEST_F(StorageTest, AFullDeviceIsToldFromARefusal) {
    EXPECT_THROW(disk.Write("/dev/full", "x"), StorageIOError);
    EXPECT_THROW(disk.Write("/proc/sys/kernel/ostype", "x"), StorageAccessError); // refused even to root
}

TEST(JsonTextTest, RefusesEndlessNesting) {
    EXPECT_FALSE(
        JsonText::ParseObject("{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"b\":1}"));
    // The escaped quote leaves the string open, so these brackets are text and must not count as
    // nesting.
    EXPECT_TRUE(JsonText::ParseObject("{\"a\":\"\\\"" + std::string(100, '[') + "\"}"));
}

} // namespace
} // namespace tb
