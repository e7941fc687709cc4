/*
 * Feeds spoiled input to the places where the game reads data from outside: saves, preferences,
 * backend answers, receipts, rich text and console lines. Each test makes a good sample, defines
 * how to spoil it, and hands both that and a check to one shared loop, which stops at the first
 * failure. Some tests check a reader alone; others start a whole game on the input and let it
 * play. Where refusal is allowed, it must come as the expected error, since an exception that
 * escapes the check fails the round.
 */
#include <nlohmann/json.hpp>

#include "backend/WireTest.h"
#include "backend/client/Client.h"
#include "backend/events/StoreReceipts.h"
#include "debug/console/GMMoudle.h"
#include "engine/text/Text.h"
#include "foundation/save/CryptographyExtension.h"
#include "foundation/save/DataStore.h"
#include "platform/Cipher.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"
#include "playtest/Monkey.h"
#include "shake/Mutator.h"
#include "shake/Shake.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/store/SandboxReceipts.h"
#include "support/engine/CanvasTest.h"
#include "support/game/RemoteConfigWith.h"

namespace Testing::Shake {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using Playtest::OneOf;
namespace Files = Platform::Files;

constexpr char SaveFile[] = "local_user_data";
constexpr int ActionsOnOddInput = 40;

/// A fixture with a source of spoiled input.
template <class Fixture>
class Fuzzing : public Fixture {
protected:
    /// Tries that many inputs, or stops at the first that fails and shows it. The printed log has every input.
    void Fuzz(const std::string& what, int rounds, const std::function<std::string()>& make,
              const std::function<void(const std::string&)>& feed) {
        // Declared outside the loop because the tally needs the number of inputs really tried,
        // which is lower than `rounds` after a failure.
        int round = 0;
        for (; round < rounds && !this->HasFailure(); ++round) {
            const std::string input = make();
            SCOPED_TRACE(fmt::format("seed {}, input {}: {}", Seed(), round + 1, testing::PrintToString(input)));
            // Printed before the input is used, so that it is in the log even if the process
            // crashes on it.
            if (std::getenv("ORLAMUND_TEST_LOG")) fmt::print(stderr, "Input {}: {}\n", round + 1, input);
            EXPECT_NO_THROW(feed(input));
        }
        Tally(what, round);
    }

    // Both start from the run's seed, so the same seed gives the same choices and the same spoiled
    // inputs again.
    Mutator mutator{Seed()};
    Platform::Random dice{Seed()};
};

using FuzzedReader = Fuzzing<PlatformTest>;
using FuzzedWire = Fuzzing<WireTest>;
using FuzzedText = Fuzzing<CanvasTest>;
using FuzzedGame = Fuzzing<StrictTest>;

std::string SaveWithEveryKey() {
    return Files::Read(Platform::AssetsFolder() + "/../tests/foundation/save.json");
}

/// With the shipped remote configuration, and with every member that it leaves at its default.
std::string SignInAnswer() {
    const std::string config = Files::Read(Platform::Settings().Path("local_backend.remote_config"));
    // The doubled braces are fmt's way to write single ones; only the last pair takes the
    // configuration.
    const std::string answer =
        fmt::format(R"({{"utc_time": 1799053200000, "user": {{"user_id": "u1"}}, "remote_config": {}}})", config);
    return Engine::ToJson(Engine::FromJson<VoskClient::LoginAPOutput>(answer));
}

/// Whether the game will sign in with this answer.
bool IsAcceptable(const std::string& answer) {
    // Just a FieldError counts as a refusal. Another exception passes through and fails the
    // caller.
    try {
        Engine::FromJson<VoskClient::LoginAPOutput>(answer);
        return true;
    } catch (const Engine::FieldError&) {
        return false;
    }
}

Playtest::Options Holding(std::string file, std::string content) {
    // Captures by value, because the options carry this function out of the call and the
    // parameters are gone by the time it runs.
    const auto write = [=](const std::string& folder) { Files::Replace(folder + "/" + file, content); };
    return {.prepareDataFolder = write, .seed = Seed()};
}

// The save

TEST_F(FuzzedReader, ASaveIsRefusedOrReadsAsSomethingThatCanBeSavedAndReadAgain) {
    const Engine::World world;
    const std::string good = SaveWithEveryKey();
    const auto load = [&](const std::string& file) {
        folder.Write(SaveFile, file);
        std::optional<std::string> text;
        // Exactly one of error and record must arrive. The callback has to run before LoadAsync
        // returns, since `text` is read right after it; a refused file leaves it empty.
        DataStore::Instance().LoadAsync([&](const auto& error, std::unique_ptr<UserData> record) {
            EXPECT_NE(error.has_value(), record != nullptr);
            if (record) text = Engine::ToJson(*record);
        });
        return text;
    };
    const auto spoil = [&] {
        // Bytes spoiled after encryption try the decryption. JSON spoiled before it decrypts well,
        // and so gets through to the reader of the fields.
        if (dice.Range(0, 5) == 0) return mutator.Bytes(CryptographyExtension::EncryptWithAES(good));
        return CryptographyExtension::EncryptWithAES(mutator.Json(good));
    };
    Fuzz("saves read", Rounds(60, 1000), spoil, [&](const std::string& file) {
        const std::optional<std::string> text = load(file);
        // A save that was read is written out, loaded a second time and must give the same text.
        // For a refused one both sides are nullopt, which passes.
        EXPECT_EQ(text ? load(CryptographyExtension::EncryptWithAES(*text)) : std::nullopt, text);
    });
}

TEST_F(FuzzedGame, ASaveThatCanBeReadCanBePlayed) {
    Platform::Provided<Platform::Settings> forTheKey;
    const std::string saves[] = {SaveWithEveryKey(), Engine::ToJson(*LateGame().Build())};
    const auto readable = [&] {
        // Draws until the reader accepts a text, as this test is about playing and not about
        // refusal. What goes on is the record written out again, not the spoiled text itself.
        while (true) {
            try {
                const std::string text = mutator.Values(OneOf(saves, dice), 15);
                UserData record;
                Engine::ReadJsonText(text, Engine::Field(record));
                return Engine::ToJson(record);
            } catch (const Engine::FieldError&) {
                continue;
            }
        }
    };
    Fuzz("saves played", Rounds(2, 15), readable, [](const std::string& text) {
        Game game(Holding(SaveFile, CryptographyExtension::EncryptWithAES(text)));
        game.Monkey(ActionsOnOddInput);
        // The save that the game wrote while it played on odd values must load too.
        game.Restart(1h);
    });
}

// The preferences

/// They hold a user, an ad configuration, play time and undelivered events.
std::string PreferencesAfterPlay() {
    Game game(LateGame());
    // The backend goes down before the play, so that the events of that play cannot be delivered
    // and stay in the file.
    Platform::Use<Simulated::LocalBackend>().SetDown(true);
    game.Monkey(10);
    game.GetApplication().SetPaused(true);
    return Files::Read(fmt::format("{}/{}", game.DataPath(), Platform::Preferences::FileName));
}

TEST_F(FuzzedGame, NoPreferencesKeepTheGameFromRunning) {
    for (const char* complaint : {"The preferences start empty", "unreadable", "cannot be read", "deserilize"}) {
        AllowLog(complaint);
    }
    const std::string good = PreferencesAfterPlay();
    const auto spoil = [&] { return dice.Range(0, 8) == 0 ? mutator.Bytes(good) : mutator.Values(good, 6); };
    Fuzz("preferences played", Rounds(2, 15), spoil, [](const std::string& text) {
        Game game(Holding(std::string(Platform::Preferences::FileName), text));
        // At this frame time the 15 seconds below take about 50 frames, which keeps a round short.
        game.SetFrameTime(300ms);
        game.Wait(15s);
        game.Away(1min);
    });
}

// The backend's answers

TEST_F(FuzzedWire, EveryAnswerEndsItsRequestExactlyOnce) {
    namespace Client = VoskClient::Client;
    AllowLog("The ad placement");
    AllowLog("Left out the offers out of range");
    // Shared by all operations. The same callback serves as success and as failure, so the count
    // shows how often a request ended, whichever way it went.
    int endings = 0;
    const auto end = [&](const auto& /*outcome*/) { ++endings; };
    const std::pair<std::string, std::function<void()>> operations[] = {
        {SignInAnswer(), [&] { Client::LoginAfterFetchDeviceInfo(end, end); }},
        {R"({"utc_time": 1799053200000})", [&] { Client::SyncTime(end, end); }},
        {R"({"user": {"user_id": "u1", "name": "Ann", "coins": 5}})",
         [&] { Client::UpdateCurrentUserInfo("Ann", "ann@example.com", end, end); }},
        {R"({"user": {"user_id": "u1"}, "user_package": [{"property_id": "p", "remain_time": 3}]})",
         [&] { Client::CommitIAPPurchase({.productId = "p"}, false, end, end, true); }}};

    for (const auto& [good, ask] : operations) {
        const auto spoil = [&, &good = good] { return mutator.Json(good); };
        Fuzz("backend answers read", Rounds(25, 250), spoil, [&, &ask = ask](const std::string& answer) {
            // Now and then the spoiled body comes with an error status, so that the path for
            // failed requests has to cope with it as well.
            backend.Answer(answer, dice.Range(0, 10) == 0 ? 500 : 200);
            ask();
            Settle();
            backend.Take();
            // The exchange also sets the count back for the next round. A 0 here means that the
            // request never ended, a 2 that it ended twice.
            EXPECT_EQ(std::exchange(endings, 0), 1);
        });
    }
}

TEST_F(FuzzedGame, ASignInThatIsAcceptedCanBePlayed) {
    for (const char* complaint : {"The ad placement", "VoskAdLog", "is not integrated", "no product was added",
                                  "Left out the offers out of range"}) {
        AllowLog(complaint);
    }
    const std::string good = SignInAnswer();
    // Passes on only answers that the client's own reader takes, so that the game really signs in
    // with odd values instead of turning them down.
    const auto acceptable = [&] {
        std::string answer;
        while (!IsAcceptable(answer)) answer = mutator.Values(good, 25);
        return answer;
    };
    Fuzz("sign-ins played", Rounds(2, 15), acceptable, [](const std::string& answer) {
        // Made before the game, and so destroyed after it: the game can send requests for as long
        // as it lives.
        RecordingServer backend;
        backend.Answer(answer);
        Playtest::Options options{.seed = Seed()};
        // The address must be in the options before the game is built from them. The game then
        // fetches the spoiled answer over its normal connection.
        options.settings.SetText("backend.production_url", backend.Url());
        Game game(LateGame(), options);
        game.Monkey(ActionsOnOddInput);
        ExpectNoDebt();
    });
}

// Receipts

TEST_F(FuzzedReader, AReceiptIsRefusedOrStillSaysWhatWasSigned) {
    namespace Receipts = Simulated::SandboxReceipts;
    const std::string key(32, 'k');
    // Derived from the key that signs the sample, so an unspoiled receipt would pass the check.
    // Spoiling may also miss what the signature covers; then the receipt is accepted, and must
    // still name the same product and order.
    const std::string publicKey = Platform::Cipher::PublicKeyOf(key);
    const std::string good = Receipts::Issue("pack", "order", key);
    const auto spoil = [&] { return mutator.Json(good); };
    Fuzz("receipts read", Rounds(500, 10'000), spoil, [&](const std::string& text) {
        const auto forTracking = KorbEventSystem::KorbMonetizationIAPReceipt::Parse(text);
        // The results don't matter here. Event tracking reads receipts without checking them, so
        // these calls must get through any text without an exception, which the loop around them
        // verifies.
        forTracking.GetSignature();
        forTracking.GetPurchaseToken();
        KorbEventSystem::SubReceipt(text).ToJson();
        try {
            const Platform::PurchaseReceipt receipt = Receipts::Check(text, appInfo.identifier, publicKey);
            EXPECT_EQ(receipt.productID, "pack");
            EXPECT_EQ(receipt.transactionID, "order");
        } catch (const Platform::ReceiptSecurityError&) {
            SUCCEED();
        }
    });
}

// Rich text

TEST_F(FuzzedText, AnyTextIsLaidOutAndDrawn) {
    // Pieces of markup handed to the mutator next to a valid text. Several are incomplete on
    // purpose, such as an opening tag without its value or its closing bracket.
    static constexpr std::string_view Tags[] = {
        "<size=", "</size>", "<color=#", "</color>", "<voffset=", "<space=", "<sprite=", "em>", ">", "<", "\n"};
    static constexpr std::string_view Texts[] = {
        "<voffset=0.05em><size=+8><sprite=0></size></voffset> 1.5 million",
        "Pay <color=#FFCC00AA>the <size=1.5em>guard</size></color>,<space=.3em>twice\nor <size=40>not</size>",
        "<size=4>a<space=4>b<voffset=4>c<sprite=1>"};
    Show(R"(<Object name="Fixed" size="400 100"><Text/></Object>
            <Object name="Fitted" size="400 100"><Text autoSize="true"/></Object>)");
    const auto spoil = [&] { return mutator.Bytes(std::string(OneOf(Texts, dice)), Tags); };
    Fuzz("rich texts drawn", Rounds(300, 5000), spoil, [&](const std::string& markup) {
        // The same markup goes through both a label of fixed letter size and one that fits the
        // size to its box.
        for (const char* label : {"Fixed", "Fitted"}) {
            Engine::Text& text = The<Engine::Text>(label);
            text.SetText(markup);
            // A wild size or space in the markup must not turn into an infinite width or a NaN,
            // which would spread to whatever is laid out from it.
            EXPECT_TRUE(std::isfinite(text.PreferredWidth()) && std::isfinite(text.PreferredHeight()));
        }
        Step();
        Draw();
    });
}

// The console

TEST_F(FuzzedGame, AConsoleLineRunsOrIsRefusedAndLeavesASaveThatLoads) {
    // Serves twice: one entry is the line to spoil, and the whole list is given to the mutator as
    // material.
    static constexpr std::string_view Lines[] = {
        "help",       "status",    "money 5 2",  "angel 5 2", "coin 5", "gild 5",      "add cash 5 2", "add angel 5",
        "add coin 5", "zeromoney", "question 0", "dev 1",     "log 1",  "localtime 1", "console"};
    const RemoteConfigWith config{R"({"misc_config": {"dev_config": {"enable_debug_scene": true}}})"};
    // One game takes all the lines, so their effects pile up. The restart at the end then has to
    // load the save that they led to.
    Game game(LateGame(), config.Options());
    game.SetFrameTime(300ms);
    const auto spoil = [&] { return mutator.Bytes(std::string(OneOf(Lines, dice)), Lines); };
    Fuzz("console lines run", Rounds(300, 5000), spoil, [&](const std::string& line) {
        try {
            // A frame is run only if the line named a command. An invalid_argument is the normal
            // refusal of bad parameters; other exceptions fail the round.
            if (GMMoudle::Instance().Call(line) != GMMoudle::NotFound) game.Step();
        } catch (const std::invalid_argument&) {
            SUCCEED();
        }
    });
    game.Restart();
}

}  // namespace
}  // namespace Testing::Shake
