#include <gmock/gmock.h>

#include "engine/fields/Json.h"

namespace Engine {
namespace {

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
    const std::string text =
        R"({"name":"B","wing":4,"light":0.1,"opened":9007199254740993,"cells":[{"beds":1}],"locks":{"gate":true}})";
    EXPECT_EQ(ToJson(FromJson<Block>(text)), text);
}

TEST(Json, UnknownMissingAndNullMembersLeaveTheDefaults) {
    EXPECT_EQ(ToJson(FromJson<Block>(R"({"cells":[{},null],"guest":[1],"wing":null,"name":"B"})")),
              R"({"name":"B","wing":1,"light":0.1,"opened":null,"cells":[{"beds":2},{"beds":2}],"locks":{}})");
}

TEST(Json, ANumberBeyondAFloatStaysANumber) {
    EXPECT_EQ(ToJson(FromJson<std::vector<float>>("[1e39, -1e308]")), "[3.4028235e+38,-3.4028235e+38]");
}

TEST(Json, AMisfitIsReportedWithItsPathAndWithoutItsValue) {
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
