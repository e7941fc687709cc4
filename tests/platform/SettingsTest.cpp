/*
 * Merges JSON files into the settings and checks that what a file does not name stays as it was,
 * and that a mistake gives a message with the file's path but no key.
 */
#include "platform/Paths.h"
#include "support/PlatformTest.h"

namespace Platform {
namespace {

using namespace testing;
using SettingsTest = Testing::PlatformTest;

TEST_F(SettingsTest, AFileChangesOnlyWhatItNames) {
    const std::string salt = settings.Text("backend.salt");
    // A relative path is taken from the folder of the file that sets it: the default from the
    // config folder, the merged one from the test's folder.
    EXPECT_EQ(settings.Path("local_backend.remote_config"), ConfigFolder() + "/remote_config.json");

    settings.MergeFile(folder.Write("mine.json", R"({"backend": {"production_url": "https://example.org"},
                                                     "local_backend": {"remote_config": "remote.json"}})"));

    EXPECT_EQ(settings.Text("backend.production_url"), "https://example.org");
    EXPECT_EQ(settings.Text("backend.salt"), salt);
    EXPECT_EQ(settings.Path("local_backend.remote_config"), folder / "remote.json");
}

TEST_F(SettingsTest, AMistakeIsOneLineThatNamesTheFileAndShowsNoKey) {
    // The bad keys contain the word secret, so a message that quoted one would be caught. The
    // first has 6 characters instead of 32, the second 17 instead of 16, just one too many.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backend": {"slat": "abc"}})", "unknown setting \"backend.slat\""},
        {R"({"no\nsuch": {}})", "unknown setting"},
        {R"({"save": {"key": "secret"}})", "\"save.key\" must be 32"},
        {R"({"events": {"key": "secret-of-17-char"}})", "\"events.key\" must be 16"},
        {R"({"save": {"key": 5}})", "\"save.key\" must be a text"},
        {R"({"save": {"key": {}}})", "\"save.key\" must be a text"},
        {"{\n\"save\": {\"key\": \"secret", "line 2"},
        {"", "line 1"},
        {"[]", "JSON object"},
    };
    for (const auto& [text, complaint] : cases) {
        const std::string path = folder.Write("mine.json", text);
        EXPECT_THAT([&] { Settings().MergeFile(path); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(path), HasSubstr(complaint), Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace Platform
