/*
 * Starts the game from a valid save whose numbers and times have been replaced by extreme ones,
 * then plays it through a wait, a long absence and a restart. Distort makes the save, StartingFrom
 * writes it encrypted into the data folder, and each row of Oddities gives one run.
 */
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/save/CryptographyExtension.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace Files = Platform::Files;

/// What stands in for every value of its kind.
struct Oddity {
    int count;
    double mantissa;
    int units;
    const char* time;
};

// Walks objects and arrays down to their plain values. The order of the cases matters: units are
// numbers too, and is_number also holds for floats, so the narrower cases come first. BusinessID
// is left alone, so entries keep naming their business. With a count of -1, Coins of 5 becomes -1.
void Distort(json& value, const std::string& key, const Oddity& oddity) {
    if (value.is_structured()) {
        for (auto& member : value.items()) Distort(member.value(), member.key(), oddity);
    } else if (key == "units") {
        value = oddity.units;
    } else if (value.is_number_float()) {
        value = oddity.mantissa;
    } else if (value.is_number() && key != "BusinessID") {
        value = oddity.count;
    } else if (key.ends_with("Time")) {
        value = oddity.time;
    }
}

Playtest::Options StartingFrom(const json& save) {
    Playtest::Options options;
    // The save is captured by copy because the options, and this function in them, outlive the
    // call.
    options.prepareDataFolder = [save](const std::string& folder) {
        const Platform::Provided<Platform::Settings> forTheKey;
        Files::Replace(folder + "/local_user_data", Velmora::CryptographyExtension::EncryptWithAES(save.dump()));
    };
    return options;
}

class OddSaves : public StrictTest, public testing::WithParamInterface<Oddity> {};

// Such a save is never moved aside, so a start that it stopped would be stopped for good.
TEST_P(OddSaves, OneThatIsReadableButAbsurdPlaysAndIsSavedAgain) {
    json save = json::parse(Files::Read(Platform::AssetsFolder() + "/../tests/foundation/save.json"));
    Distort(save, "", GetParam());
    Game game(StartingFrom(save));
    game.Wait(1s);
    game.Away(25h);
    game.Restart(1h);

    // The odd count must come through unchanged, neither clamped nor replaced by a new save's
    // value.
    EXPECT_EQ(game.State()["Coins"], GetParam().count);
}

// The times lie far before or far after a real clock, so the time since then comes out huge or
// negative.
constexpr Oddity Oddities[] = {
    {0, 0, 0, "01/01/0001 00:00:01"},
    {-1, -1, -1, "01/01/1970 00:00:00"},
    {std::numeric_limits<int>::min(), -1e30, Velmora::BigNumber::MaxUnits, "12/31/9999 23:59:59"},
    {std::numeric_limits<int>::max(), 1e30, Velmora::BigNumber::MaxUnits, "01/01/0001 00:00:01"},
    {1000, 1e-30, 1000, "12/31/9999 23:59:59"},
};
INSTANTIATE_TEST_SUITE_P(Play, OddSaves, testing::ValuesIn(Oddities));

}  // namespace
}  // namespace Testing
