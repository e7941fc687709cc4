/*
 * Checks that a save keeps its format, that it survives odd values, failed writes and a killed
 * process, and that the background worker finishes its queue. Saves are encrypted and decrypted
 * with the openssl command, so an error shared by the game's own reading and writing cannot hide.
 * The fixture's Save returns after its worker has finished, and Load then reads the file back.
 * Both go through the one DataStore, whose dirty mark decides whether a save is written at all.
 */
#include <csignal>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/records/UserData.h"
#include "foundation/save/BasicBackgroundWorker.h"
#include "foundation/save/DataStore.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/game/SaveWith.h"

namespace Velmora {
namespace {

using nlohmann::json;
using WriteStep = Platform::Files::Step;
using Testing::SaveWith;

/// Every key that the file holds, in each of its forms. Players' saves depend on it: it may grow, but never change.
json EveryKey() {
    json save = json::parse(Platform::Files::Read(Platform::AssetsFolder() + "/../tests/foundation/save.json"));
    // Event data has the same shape as permanent data, so it is copied; the reward is then changed
    // so that the two are not alike throughout.
    save["EventUserData"] = save["PermanentUserData"];
    save["EventUserData"]["PreviewedFreeBonusRewardItem"] = {{"PropType", 2}, {"RewardId", 0}, {"RewardAmount", 3}};
    return save;
}

class SaveFile : public Testing::EngineTest {
protected:
    /// Runs the cipher of the command line, which shares no code with the game's.
    std::string OpenSsl(std::string_view direction, const std::string& input) {
        // The -K option of openssl takes the key in hexadecimal.
        std::string hexKey;
        for (const char byte : settings.Text("save.key")) hexKey += fmt::format("{:02x}", byte);
        const std::string command = fmt::format("openssl enc {} -aes-256-ecb -base64 -A -K {} -in '{}' -out '{}'",
                                                direction, hexKey, input, folder / "output");
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Platform::Files::Read(folder / "output");
    }

    void WriteJson(std::string_view text) { folder.Write("local_user_data", OpenSsl("-e", folder.Write("in", text))); }
    json ReadJson() { return json::parse(OpenSsl("-d", folder / "local_user_data")); }

    // The callback fills a local variable, so it has to run before LoadAsync returns; if it did
    // not, the check below throws.
    std::unique_ptr<UserData> Load() {
        std::unique_ptr<UserData> loaded;
        store.LoadAsync([&](auto, std::unique_ptr<UserData> record) { loaded = std::move(record); });
        if (!loaded) throw std::runtime_error("the save did not load");
        return loaded;
    }

    void Save(const UserData& player) {
        BasicBackgroundWorker worker;
        // Without the mark the store sees nothing to save and skips the write. The worker's
        // destructor then finishes the queue, so the file is complete on return.
        store.SetIsDirty(true);
        store.Save(player, worker);
    }

    DataStore& store = DataStore::Instance();
};

TEST_F(SaveFile, EveryKeySurvivesALoadAndASaveUnchanged) {
    WriteJson(EveryKey().dump());
    Save(*Load());
    // The difference is an empty list when both are equal; otherwise the failure names the keys
    // that changed.
    EXPECT_EQ(json::diff(EveryKey(), ReadJson()), json::array());
}

TEST_F(SaveFile, ANewPlayerIsSavedWithTheDefaults) {
    Save(UserData());
    const json save = ReadJson();
    const json& content = save["PermanentUserData"];
    EXPECT_EQ(save["SettingSwicher"], json::parse(R"({"SoundOn":true,"MusicOn":true})"));
    EXPECT_EQ(save["FeatureSwitcher"]["IsMultipleBuyUnlocked"], true);
    EXPECT_EQ(content["IsFirstStart"], true);
    EXPECT_EQ(content["DiscountEndTime"], "01/01/0001 00:00:00");
    EXPECT_EQ(content["MainGoalDataV3"]["GoalType"], 1);
    EXPECT_EQ(content["DailyGoalData"]["CanResetTimes"], 1);
    // The JSON library sorts keys by name, so RewardAmount comes before RewardId whatever order
    // the game writes.
    EXPECT_EQ(content["PreviewedFreeBonusRewardItem"].dump(), R"({"PropType":0,"RewardAmount":null,"RewardId":0})");
}

TEST_F(SaveFile, MissingUnknownAndNullMembersDoNoHarm) {
    // The unknown Pets are ignored, the null settings keep their defaults, and the null business
    // is dropped, leaving one. Its customer count of 9 also raises the highest count, and its
    // missing starting time reads as the earliest date.
    WriteJson(R"({"Coins": 12, "Pets": [{"Name": "Rat"}], "SettingSwicher": null, "PermanentUserData": {
        "BusinessData": [null, {"BusinessID": 2, "CustomerCount": 9, "IsBuilt": true}],
        "PreviewedFreeBonusRewardItem": {"PropType": 1, "RewardId": 1, "RewardAmount": 5}}})");
    const std::unique_ptr<UserData> player = Load();
    const UserVariedData& content = player->PermanentUserData;
    EXPECT_EQ(player->Coins(), 12);
    EXPECT_TRUE(player->SettingSwicher.MusicOn());
    ASSERT_EQ(content.BusinessData().size(), 1u);
    EXPECT_EQ(content.BusinessData()[0]->HistoryHighestCustomerCount(), 9);
    EXPECT_EQ(content.BusinessData()[0]->ProductionStartingTime(), MinDateTime);
    EXPECT_TRUE(content.PreviewedFreeBonusRewardItem().IsEmptyReward());
}

TEST_F(SaveFile, NoValueThatARecordCanHoldMakesTheSaveUnreadable) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    UserData player;
    player.Coins = 7;
    // This byte is not valid UTF-8, and JSON has no form for the infinities and the NaN below.
    // Each could break the writing or the reading of the whole save.
    player.AppVersion = "\xFF";
    UserVariedData& content = player.PermanentUserData;
    content.Cash = BigNumber(Infinity, BigNumber::MaxUnits);
    content.HistoryObtainedCash.Edit().number = Infinity;
    content.DoubleCashEndTime = DateTime::max();
    content.SpeedUpEndTime = DateTime::min();
    content.MainGoalDataV3.ProgressForSpecialtyGoal = std::numeric_limits<double>::quiet_NaN();
    content.MainGoalDataV3.GoalType = GoalType{-1};
    content.BubbleData.Edit() = {nullptr, std::make_shared<BubbleData>()};
    content.BubbleData().back()->Energy = std::numeric_limits<float>::infinity();
    Save(player);
    // One ordinary value is enough here: it comes back only if the file as a whole can be read.
    EXPECT_EQ(Load()->Coins(), 7);
}

TEST_F(SaveFile, AFailureAtAnyStepLeavesAWholeSaveAndIsRetried) {
    ExpectLog("could not be saved: disk full");
    for (const auto failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
        // Puts a whole save with 1 back in place, so that each failing step starts from the same
        // file.
        Save(*SaveWith().Diamonds(1).Build());
        const std::unique_ptr<UserData> newer = SaveWith().Diamonds(2).Build();
        {
            Platform::Provided<Platform::Files::Monitor> monitor;
            monitor.beforeStep = [failing](auto step, const std::string&) {
                if (step == failing) throw std::runtime_error("disk full");
            };
            Save(*newer);
        }
        // Syncing the folder comes after the rename, so by then the new save is already in place.
        // A failure at an earlier step leaves the old one.
        EXPECT_EQ(Load()->Coins(), failing == WriteStep::SyncFolder ? 2 : 1);

        BasicBackgroundWorker worker;
        // The dirty mark is not set here, unlike in Save: the failed attempt must have left it
        // standing, or this call would write nothing.
        store.Save(*newer, worker);
        // The worker stays alive while its result is settled, and after that the store has to be
        // clean.
        Settle();
        EXPECT_EQ(Load()->Coins(), 2);
        EXPECT_FALSE(store.IsDirty());
    }
}

TEST_F(SaveFile, AProcessKilledWhileSavingLeavesAWholeSave) {
    // The two saves differ in coins and in length, so a mixture of them would not pass for either.
    const SaveWith small = SaveWith().Diamonds(1);
    const SaveWith large = SaveWith().Diamonds(2).TutorialsDone();
    small.WriteTo(folder.Path());
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // Until it is killed. A failure ends the child here, rather than in the tests that would follow in it.
            try {
                for (;;) {
                    large.WriteTo(folder.Path());
                    small.WriteTo(folder.Path());
                }
            } catch (...) {
                // Ends the child without running destructors or exit handlers, which would
                // otherwise act on what it shares with the parent, such as the folder.
                std::_Exit(EXIT_FAILURE);
            }
        }
        // A random wait of up to 40 milliseconds lets the kill land at a different point of the
        // write in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that nothing changes the file during Load.
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // Tells a writer that was killed from one that ended itself after an error, which would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed";
        EXPECT_THAT(Load()->Coins(), testing::AnyOf(1, 2));
    }
}

TEST_F(SaveFile, TheWorkerSurvivesAFailureAndFinishesItsQueueInOrder) {
    ExpectLog("broken");
    UserData player;
    {
        BasicBackgroundWorker worker;
        worker.EnqueueWork([] { throw std::runtime_error("broken"); });
        for (int coins = 1; coins <= 3; ++coins) {
            player.Coins = coins;
            store.Save(player, worker);
        }
        // Nothing has changed since the save of 3, so this call must not report a save.
        store.Save(player, worker, [](const auto&) { ADD_FAILURE() << "saved although nothing had changed"; });
        // Changed after the last Save but perhaps before it is written. The file must still get 3,
        // so Save has to take its content when called, and finishing it must not clear the mark
        // that this change sets.
        player.Coins = 4;
    }
    EXPECT_EQ(Load()->Coins(), 3);
    EXPECT_TRUE(store.IsDirty());
}

}  // namespace
}  // namespace Velmora
