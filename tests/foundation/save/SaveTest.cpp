/*
 * Saves and reloads the game on a real folder whose operations can be made to fail at a chosen
 * point. Most tests mark the state with SaveAs, then restart the engine and check which mark was
 * loaded. FailingFiles sits between the save manager and the disk, and m_Now dates each save.
 * Other tests write damaged files directly and check what is skipped, repaired or kept, and when
 * the error message appears.
 */
#include "content/save/Save.h"
#include "foundation/save/SaveFormat.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SavingCanvas.h"
#include "host/files/DiskFiles.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The disk, on which the nth operation from now fails.
struct FailingFiles final : DiskFiles {
    // Negative means that no failure is planned, and 0 that the next operation fails; 2 lets two
    // more pass.
    int untilFailure = -1;
    bool denied = false;
    bool dead = false; // after the failure nothing works, as if the process had been killed
    bool losesBytes = false;
    bool hasFailed = false;

    // After the failure the counter goes back to -1, so later operations work again, or stays at 0
    // when dead is set, so they all fail.
    void Count() {
        if (untilFailure < 0 || untilFailure-- > 0)
            return;
        untilFailure = dead ? 0 : -1;
        hasFailed = true;
        denied ? throw StorageAccessError("denied") : throw StorageIOError("broken");
    }

    // The comma operator runs Count first, so a planned failure leaves the disk as it was before
    // the operation.
    std::vector<FileEntry> List(const Path& folder) override { return Count(), DiskFiles::List(folder); }
    std::optional<std::string> Read(const Path& file) override { return Count(), DiskFiles::Read(file); }
    void MakeFolder(const Path& folder) override { Count(), DiskFiles::MakeFolder(folder); }
    void SetStamp(const Path& file, FileStamp stamp) override { Count(), DiskFiles::SetStamp(file, stamp); }
    void Sync(const Path& path) override { Count(), DiskFiles::Sync(path); }
    void Rename(const Path& from, const Path& to) override { Count(), DiskFiles::Rename(from, to); }
    void Remove(const Path& file) override { Count(), DiskFiles::Remove(file); }
    void Write(const Path& file, std::string_view text) override {
        // Half of the text is on the disk before the failure is considered, so a failing write
        // leaves a torn file. With losesBytes the same half remains without an error.
        DiskFiles::Write(file, text.substr(0, text.size() / 2));
        Count();
        if (!losesBytes)
            DiskFiles::Write(file, text);
    }
};

class SaveTest : public EngineTest {
protected:
    SaveTest() {
        // The files and the scene must be in the options before Restart, which boots the engine
        // with them.
        m_Options.files = m_Files;
        m_Options.scene = BuildSave;
        Restart();
    }

    static SaveManager& Manager() { return *SaveManager::Instance(); }
    static bool ErrorShows() { return Manager().m_SaveErrorUI->Owner().ActiveSelf(); }

    void Restart() {
        // A failure planned by the test must not hit the loading that follows.
        m_Files->untilFailure = -1;
        Boot();
        Time::SetWallClock([this] { return m_Now; });
    }

    /// Marks the first container and the last, a minute after the save before.
    bool SaveAs(int mark) {
        // The clock moves before the save, and the file is named after it: a step of 0 s makes the
        // new save use the name of the last one.
        m_Now += m_ClockStep;
        Manager().Progression->CurrentDay = Manager().Storage->StorageLevel = mark;
        return Manager().Save();
    }

    int MarkAfterRestart() {
        Restart();
        EXPECT_EQ(Manager().Progression->CurrentDay, Manager().Storage->StorageLevel) << "a mixture of two saves";
        return Manager().Progression->CurrentDay;
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files(fs::directory_iterator(DataFolder() / "saves"), {});
        // The order is by modification time, so back() is the latest save whatever its name.
        std::ranges::sort(files, {}, [](const fs::path& file) { return fs::last_write_time(file); });
        return files;
    }

    std::shared_ptr<FailingFiles> m_Files = std::make_shared<FailingFiles>();
    Time::WallTime m_Now = std::chrono::sys_days(std::chrono::year(2025) / 3 / 3) + 9h + 4min + 7s;
    std::chrono::seconds m_ClockStep = 1min;
};

TEST_F(SaveTest, EveryFieldSurvivesARelaunchInItsOrder) {
    EXPECT_FALSE(Manager().HasProgression());
    WriteSave(Fixture("every_field.json"));
    Restart();
    EXPECT_TRUE(Manager().HasProgression());
    ASSERT_TRUE(Manager().Save());
    // The comparison is of the whole text, so a change in the order of the keys fails as well as a
    // lost value.
    EXPECT_EQ(ReadFile(Files().back()), Fixture("every_field.json").dump());
    Restart();
    EXPECT_EQ(State(), Fixture("every_field.json"));
}

TEST_F(SaveTest, IsNamedByTheLocalTimeAndFoundEvenIfTheClockWasSetBack) {
    setenv("TZ", "TST-2", 1);
    SaveAs(2);
    unsetenv("TZ");
    // The clock starts at 09:04:07 UTC; the minute added by SaveAs and the zone two hours ahead
    // give 11:05:07.
    EXPECT_EQ(Files().back().filename(), "03-03-2025-11-05-07.json");
    // Each of the next saves is dated a day before the last, so the newest one cannot be found by
    // the date in its name.
    m_ClockStep = -24h;
    SaveAs(3);
    SaveAs(4);
    EXPECT_EQ(MarkAfterRestart(), 4);
}

TEST_F(SaveTest, WhicheverOperationFailsTheNextLaunchHoldsTheOldStateOrTheNew) {
    for (const auto& [dead, step] : {std::pair(false, 60s), {true, 60s}, {true, 0s}}) { // 0 s overwrites the old file
        m_Files->dead = dead;
        m_ClockStep = step;
        int operation = 0;
        // Each pass lets one more operation succeed, until a save finishes before the planned
        // failure is reached. That last pass also raises the counter, so a final value of 8 stands
        // for 7 operations in a save.
        for (bool failed = true; failed; ++operation) {
            // The limit is set on each pass because the restart at its end builds the scene again.
            Manager().m_MaxBackupCount = 1;
            ASSERT_TRUE(SaveAs(2));
            m_Files->untilFailure = operation;
            const bool saved = SaveAs(3);
            failed = std::exchange(m_Files->hasFailed, false);
            EXPECT_EQ(ErrorShows(), !saved);
            // A save that reports success must be the one that loads. After a reported failure
            // either state is allowed, as the error may come once the new file is already in
            // place.
            EXPECT_THAT(MarkAfterRestart(), testing::AnyOf(saved ? 3 : 2, 3)) << "operation " << operation;
        }
        EXPECT_GE(operation, 8);
    }
}

TEST_F(SaveTest, AFileThatDoesNotReadBackReplacesNothing) {
    SaveAs(2);
    // The write reports no error here, so only reading the file back can reveal the loss, and with
    // a step of 0 s that must happen before the old file of the same name is replaced.
    m_Files->losesBytes = true;
    m_ClockStep = 0s;
    EXPECT_FALSE(SaveAs(3));
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_EQ(MarkAfterRestart(), 2);
}

TEST_F(SaveTest, ANewestSaveCutAtAnyLengthIsSkippedAndLeftInPlace) {
    SaveAs(2);
    SaveAs(3);
    const fs::path newest = Files().back();
    const std::string whole = ReadFile(newest);
    // Each shorter length down to the empty file has to be refused, so that the save before it is
    // loaded.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFile(newest, whole.substr(0, length));
        Manager().Clear();
        Manager().Load();
        ASSERT_EQ(Manager().Progression->CurrentDay, 2) << length;
    }
    EXPECT_EQ(MarkAfterRestart(), 2);
    EXPECT_TRUE(Logged("Skipping the unreadable save " + newest.filename().string()));

    for (int mark = 10; mark < 25; ++mark)
        SaveAs(mark);
    EXPECT_EQ(Files().size(), 11u) << "ten readable saves and the bad one";
    EXPECT_TRUE(fs::exists(newest));
    // The fifteen marks run from 10 to 24, and the ten that are kept begin at 15. The unreadable
    // file sorts first, so the oldest kept save is at index 1.
    EXPECT_EQ(Json::parse(ReadFile(Files()[1]))["Storage"]["StorageLevel"], 15);
}

TEST_F(SaveTest, TheFirstErrorShowsAtOnceEvenWhilePausedAndLaterOnesAreSpaced) {
    Time::SetScale(0);
    // With dead set, each later save in this test fails too.
    m_Files->dead = m_Files->denied = true;
    m_Files->untilFailure = 0;
    EXPECT_FALSE(SaveAs(2));
    SavingCanvas::Instance()->PlaySavingIndicator();
    Wait(0.4f);
    EXPECT_EQ(Manager().m_SaveErrorUI->Alpha(), 1);
    EXPECT_EQ(SavingCanvas::Instance()->m_SavingIndicator->Alpha(), 1);

    m_Files->denied = false;
    SaveAs(2);
    // This failure was of the other kind, but it came too soon after the first, so the first
    // message stays. After 2.8 seconds in all, that message is hidden and the next error shows its
    // own text.
    EXPECT_EQ(Manager().m_ErrorMessage->Entry().TableEntry, "_systemSecurityExceptionForSaveFile");
    Wait(2.4f);
    EXPECT_FALSE(ErrorShows());
    SaveAs(2);
    EXPECT_TRUE(ErrorShows());
    EXPECT_EQ(Manager().m_ErrorMessage->Entry().TableEntry, "_systemIOExceptionForSaveFile");
}

TEST_F(SaveTest, ClearStartsANewGameWithThePlayersSettingsAndLeavesTheOldContainersWhole) {
    WriteSave(Fixture("every_field.json"));
    Restart();
    const auto old = Manager().Progression;
    Manager().Clear();
    // The old container is still held here. Clear has to put new containers in place instead of
    // emptying this one: its box remains, and the 7 written to it does not reach the save.
    old->Money = 7;
    EXPECT_EQ(old->BoxDatas->size(), 1u);
    Manager().Save();
    Restart();
    Json expected = SaveFormat::Write({});
    expected["Quality"] = Fixture("every_field.json")["Quality"];
    EXPECT_EQ(State(), expected);
}

TEST_F(SaveTest, DamagedValuesNeverCostTheRestOfTheSave) {
    // Each value is damaged in its own way: numbers too large for their type, text for a number,
    // wrong containers, and null or foreign entries in lists. Unusable values take their defaults
    // and bad list entries are dropped, so one box remains.
    WriteFile(DataFolder() / "saves/a.json", R"({"Progression": {
        "Money": 1e999, "yesterDayMoney": NaN, "CurrentTime": 1e39, "CurrentDay": "9", "CurrentStorePoint": 99999999999,
        "CurrentStoreLevel": 4, "UnlockedLicenses": [1, null, "x", 2], "LoanDatas": {}, "CartData": null,
        "BoxDatas": [null, 3, {"Size": 7, "ProductID": 2, "Transform": {"Position": {"x": 1e9}, "Rotation": {"w": 0}}}],
        "DisplayDatas": [{"DisplaySlots": [{"Products": {"5": 1, "five": 2, "8": []},
            "productsDataSave": {"listProducts": [{"id": 5, "number": 4}, {"id": 6, "number": 3}]}}]}]},
        "Quality": [], "Storage": {"Purchased": true}})");
    Restart();
    Json expected = SaveFormat::Write({});
    // Values that are readable but too large are limited: the store points to 1000000000 and the
    // position to 1000. The size of 7 becomes 0, and the rotation of length zero becomes the
    // identity.
    expected["Storage"]["Purchased"] = true;
    expected["Progression"].update(Json::parse(R"({"CurrentStorePoint": 1000000000, "CurrentStoreLevel": 4,
        "UnlockedLicenses": [1, 2], "BoxDatas": [{"Size": 0, "Transform": {"Position": {"x": 1000, "y": 0, "z": 0},
        "Rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}, "IsOpen": false, "ProductID": 2, "ProductCount": 0}]})"));
    Json state = State();
    // The older list only fills gaps: product 5 keeps the 1 from Products over the 4 in the list,
    // and 6 is added with its 3. The key "five" and the array under "8" are dropped.
    EXPECT_EQ(state["Progression"]["DisplayDatas"][0]["DisplaySlots"][0]["Products"].dump(), R"({"5":1,"6":3})");
    state["Progression"].erase("DisplayDatas"); // which a new game does not have yet
    EXPECT_EQ(state, expected);
    // The logged index is the position in the file, counting the two dropped entries before it.
    EXPECT_TRUE(Logged("Progression.BoxDatas.2.Size is out of range"));
}

} // namespace
} // namespace tb
