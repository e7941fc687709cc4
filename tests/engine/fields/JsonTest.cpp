/*
 * Checks how described structs turn into JSON text and back, including defaults, odd numbers,
 * broken text and error messages. Most tests read text into a block of cells and compare what is
 * written again, so reading and writing are checked together.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "support/Allocations.h"

namespace Engine {
namespace {

// Written as its number, so West becomes 4.
enum class Wing { East = 1, West = 4 };

struct Cell {
    int beds = 2;

    void Describe(Fields& fields) { fields.Optional("beds", beds); }
};

struct Block {
    std::string name;
    Wing wing = Wing::East;
    float light = 0.1F;
    std::optional<std::int64_t> opened;
    std::vector<Cell> cells;
    std::map<std::string, bool> locks;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("wing", wing);
        fields.Optional("light", light);
        fields.Optional("opened", opened);
        fields.Optional("cells", cells);
        fields.Optional("locks", locks);
    }
};

TEST(Json, IsWrittenInTheOrderOfTheListAndReadBack) {
    // The opening time is 2^53 + 1, which a double cannot hold, so it survives only as a whole
    // number. The light is printed with the fewest digits that give the same float.
    const std::string text =
        R"({"name":"B","wing":4,"light":0.1,"opened":9007199254740993,"cells":[{"beds":1}],"locks":{"gate":true}})";
    EXPECT_EQ(ToJson(FromJson<Block>(text)), text);
}

TEST(Json, UnknownMissingAndNullMembersLeaveTheDefaults) {
    // A null in the list still makes a cell, with its default of 2 beds, while a null member is
    // treated like a missing one.
    EXPECT_EQ(ToJson(FromJson<Block>(R"({"cells":[{},null],"guest":[1],"wing":null,"name":"B"})")),
              R"({"name":"B","wing":1,"light":0.1,"opened":null,"cells":[{"beds":2},{"beds":2}],"locks":{}})");
}

TEST(Json, ANumberBeyondAFloatStaysANumber) {
    // JSON has no infinity, so numbers too large for a float become the largest float of the same
    // sign.
    EXPECT_EQ(ToJson(FromJson<std::vector<float>>("[1e39, -1e308]")), "[3.4028235e+38,-3.4028235e+38]");
}

TEST(Json, TheTextIsWhatTheLibraryPrintsAndTakesNoMemoryThatItsStringHas) {
    Block block{.name = "\"\\\b\f\n\r\t\x01\x1f\x7f é 😀", .light = 1e-7F, .opened = -5, .cells = {{1}, {}}};
    block.locks = {{"gate\n", true}, {"", false}};
    const std::vector<double> numbers{1, -0.0, 1e20, 0.1, 5e-324, -1.5e-300, NAN, INFINITY};
    // A byte that never occurs, a sequence cut short, a surrogate, an overlong form and a code
    // point beyond the last one.
    const std::vector<std::string> notUtf8{"\xff", "a\xc3", "\xed\xa0\x80", "\xe0\x80\x80", "\xf4\x90\x80\x80"};
    const auto theLibrarys = [](auto value) { return PrintJson(WriteJson(Field(value))); };
    EXPECT_EQ(ToJson(block), theLibrarys(block));
    EXPECT_EQ(ToJson(numbers), theLibrarys(numbers));
    EXPECT_EQ(ToJson(notUtf8), theLibrarys(notUtf8));

    std::string text;
    // The first call lets the string grow; the second writes the same length into the memory it
    // already has.
    ToJson(block, text);
    const size_t before = Testing::AllocationCount();
    ToJson(block, text);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(text, ToJson(block));
}

TEST(Json, AMisfitIsReportedWithItsPathAndWithoutItsValue) {
    // List items appear in the path by index. The unfinished text is 15 bytes long, so the fault
    // is reported at byte 16, just past its end.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":"B","cells":[{},{"beds":"secret"}]})", "cells.1.beds: expected a whole number, found string"},
        {R"({"name":"B","cells":[{"beds":1.5}]})", "cells.0.beds: expected a whole number, found number"},
        {R"({"name":"B","cells":[{"beds":4294967296}]})", "cells.0.beds: the number is out of range"},
        {R"({"name":"B","locks":[]})", "locks: expected an object, found array"},
        {R"({})", "name is missing"},
        {R"({"name":"secret)", "not valid JSON at byte 16"},
        {R"({"light":1e999})", "not valid JSON"},
        {std::string(100000, '['), "the JSON is nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Block>(text); }, testing::ThrowsMessage<FieldError>(message));
    }
}

}  // namespace
}  // namespace Engine
