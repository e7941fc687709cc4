/*
 * Checks how files are replaced and read and what their errors say, how preferences survive a
 * reload, and how a data folder is held by one owner. Failures and delays come from a
 * Files::Monitor, which is called at the steps of a write and stays in place as long as its
 * Provided object. Preferences are written in the background: Save asks for it, Flush waits for
 * it, and a second Preferences object then reads the result.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using StorageTest = Testing::PlatformTest;

Files::Monitor FailingAt(Files::Step failing) {
    return {[failing](Files::Step step, const std::string&) {
        if (step == failing) throw std::runtime_error("the disk is full");
    }};
}

TEST_F(StorageTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileOrTheNewOne) {
    using enum Files::Step;
    const std::string large(100'000, 'n');
    for (const Files::Step step : {Create, Write, Sync, Rename, SyncFolder}) {
        const std::string path = folder.Write("file", "old");
        // Set up after the old file is written, so that only the replacement fails.
        const Provided<Files::Monitor> monitor(FailingAt(step));

        EXPECT_THROW(Files::Replace(path, large), std::runtime_error);
        // The rename puts the new file in place, so a failure in syncing the folder afterwards
        // finds it there.
        EXPECT_EQ(Files::Read(path), step == SyncFolder ? large : "old");
        // One entry means that no unfinished copy is left beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST_F(StorageTest, APartIsReadFromItsPlaceAndEndsWhereTheFileDoes) {
    const std::string path = folder.Write("file", "0123456789");
    EXPECT_EQ(Files::ReadPart(path, 2, 3), "234");
    // Only three bytes remain from offset 7; offset 12 is past the end and gives none.
    EXPECT_EQ(Files::ReadPart(path, 7, 5), "789");
    EXPECT_EQ(Files::ReadPart(path, 12, 5), "");
    EXPECT_THAT([&] { Files::ReadPart(folder / "absent", 0, 1); },
                ThrowsMessage<std::system_error>(HasSubstr("absent")));
}

TEST_F(StorageTest, AnErrorNamesTheFile) {
    EXPECT_THAT([&] { Files::Read(folder / "absent"); }, ThrowsMessage<std::system_error>(HasSubstr("absent")));
    EXPECT_THAT([&] { Files::Read(folder.Path()); }, ThrowsMessage<std::system_error>(HasSubstr(folder.Path())));
    EXPECT_THAT([&] { Files::Replace(folder / "a/b", ""); }, ThrowsMessage<std::system_error>(HasSubstr("a/b")));
}

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypes) {
    preferences.SetInt("int", -7);
    preferences.SetFloat("whole", 2);
    preferences.SetFloat("tenth", 0.1f);
    preferences.SetString("tag/text", "囚 \"quoted\"\n");
    preferences.SetString("not UTF-8", "\xff");
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
    preferences.Save();
    preferences.Flush();

    const Preferences loaded(folder / Preferences::FileName);
    EXPECT_EQ(loaded.GetInt("int"), -7);
    EXPECT_EQ(loaded.GetFloat("whole"), 2);
    EXPECT_EQ(loaded.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(loaded.GetString("tag/text"), "囚 \"quoted\"\n");
    // A float is not read as an int, even a whole one, so the fallback comes back.
    EXPECT_EQ(loaded.GetInt("whole", 5), 5);
    EXPECT_FALSE(loaded.HasKey("deleted"));
}

TEST_F(StorageTest, UnreadablePreferencesStartEmpty) {
    ExpectLog("start empty");
    // In turn: nothing, an object that is not closed, and valid JSON that is not an object.
    for (const char* content : {"", R"({"key": 1)", "[1]"}) {
        EXPECT_FALSE(Preferences(folder.Write("damaged", content)).HasKey("key"));
    }
}

TEST_F(StorageTest, PreferencesThatFailedToSaveAreSavedNextTime) {
    ExpectLog("the disk is full");
    preferences.SetInt("key", 1);
    {
        const Provided<Files::Monitor> monitor(FailingAt(Files::Step::Sync));
        preferences.Save();
        preferences.Flush();
    }
    // No value has changed since, so this writes only if the failed save left the preferences
    // counted as unsaved.
    preferences.Save();
    preferences.Flush();
    EXPECT_EQ(Preferences(folder / Preferences::FileName).GetInt("key"), 1);
}

TEST_F(StorageTest, SavingPreferencesDoesNotWaitForTheDiskAndTheLatestValuesWin) {
    std::promise<void> diskHeld;
    std::promise<void> diskFrees;
    std::atomic<int> writes = 0;
    std::atomic<bool> heldForEver = false;
    const auto holdTheFirstWrite = [&, frees = diskFrees.get_future().share()](Files::Step step, const std::string&) {
        // Holds only the first write, at its start. If Save waited for the disk, the test could
        // not reach diskFrees.set_value, and the wait would end after 10 seconds with heldForEver
        // true instead of hanging.
        if (step != Files::Step::Create || writes++ > 0) return;
        diskHeld.set_value();
        heldForEver = frees.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    };
    const Provided<Files::Monitor> monitor(Files::Monitor{holdTheFirstWrite});
    preferences.SetInt("key", 1);
    preferences.Save();
    // The write of value 1 has begun before 2 and 3 are saved, so neither can be part of it.
    diskHeld.get_future().wait();
    for (const int value : {2, 3}) {
        preferences.SetInt("key", value);
        preferences.Save();
    }
    diskFrees.set_value();
    preferences.Flush();
    EXPECT_FALSE(heldForEver) << "a save waited for the disk";
    EXPECT_EQ(writes, 2) << "the second value is overtaken by the third before it is written";
    EXPECT_EQ(Preferences(folder / Preferences::FileName).GetInt("key"), 3);
}

TEST_F(StorageTest, ADataFolderServesOneGameAtATime) {
    const std::string path = folder / "new/data";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The folder is free again once its first owner is gone.
    EXPECT_NO_THROW(DataFolder again(path));
}

}  // namespace
}  // namespace Platform
