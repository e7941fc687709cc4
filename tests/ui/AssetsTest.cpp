/*
 * Loads the shipped assets and checks the names by which code and assets refer to each other, so
 * that a missing file, text or sprite fails here and not in the middle of play. Some names come
 * from asset lists and the dialog registry. Others are found by MentionsIn, which searches source
 * and asset text with regular expressions, and ExpectAllResolve looks them up. A search that finds
 * nothing would pass unnoticed, hence the assertions that several of them are not empty. The last
 * test feeds in names that must not resolve.
 */
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/sprites/Sprite.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "ui/dialog/DialogBase.h"
#include "ui/dialog/UIResourceDefine.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::Assets;
using Engine::Templates;
using testing::HasSubstr;
using testing::ThrowsMessage;

using AssetsTest = EngineTest;

// Wraps a getter in a plain function without arguments, so that getters with different return
// types fit into one list. The result is dropped, as only the loading matters.
template <auto Getter>
void Load() {
    (ViewSettings().*Getter)();
}

// Kept by hand. A new getter for a settings file needs an entry here, or the count in the first
// test no longer fits.
const std::vector<void (*)()> SettingLoaders{
    Load<&UIConfigService::GetAudioSetting>,
    Load<&UIConfigService::GetBusinessBubbleViewSetting>,
    Load<&UIConfigService::GetBusinessViewSetting>,
    Load<&UIConfigService::GetCheckInViewSetting>,
    Load<&UIConfigService::GetCommonSpriteSetting>,
    Load<&UIConfigService::GetDialogSetting>,
    Load<&UIConfigService::GetLootConfigurationSettings>,
    Load<&UIConfigService::GetManagerViewSetting>,
    Load<&UIConfigService::GetMaterialSetting>,
    Load<&UIConfigService::GetPrefabSetting>,
    Load<&UIConfigService::GetRewardViewSetting>,
    Load<&UIConfigService::GetShopSetting>,
    Load<&UIConfigService::GetStorySettings>,
    Load<&UIConfigService::GetTaskViewSetting>,
    Load<&UIConfigService::GetUIColorSetting>,
    Load<&UIConfigService::GetUILocalizationSettings>,
};

std::vector<std::string> AssetsIn(std::string_view folder) {
    return Assets::Instance().List(folder, ".xml");
}

std::filesystem::path InCheckout(std::string_view folder) {
    // The assets folder lies directly in the checkout: from "/work/assets", "src" becomes
    // "/work/src". With a slash at the end, parent_path would only strip the slash.
    return std::filesystem::path(Platform::AssetsFolder()).parent_path() / folder;
}

/// A name written in a file.
struct Mention {
    std::string name;
    // Path and line number, as in "/work/src/Shop.cpp:12", for the failure message.
    std::string place;
};

/// What the first group of `pattern` matches in the files below a folder. Only lines with `clue` in them are tried, as
/// matching is slow.
std::vector<Mention> MentionsIn(std::string_view folder, std::string_view clue, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<Mention> mentions;
    for (const auto& file : std::filesystem::recursive_directory_iterator(InCheckout(folder))) {
        if (!file.is_regular_file()) continue;
        std::istringstream lines(Platform::Files::Read(file.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            // An include has a quoted path, which a pattern for quoted names could take for a
            // mention.
            if (line.find(clue) == std::string::npos || line.starts_with("#include")) continue;
            // Documentation may quote a name as an example. The whole line is passed over, with
            // any code before the comment.
            if (line.find("///") != std::string::npos) continue;
            // A line can hold several names, so the search goes on behind each match. Group 1 is
            // the bare name, without the quotes or the call around it.
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                mentions.push_back({match->str(1), fmt::format("{}:{}", file.path().string(), number)});
            }
        }
    }
    return mentions;
}

void ExpectAllResolve(const std::vector<Mention>& mentions, const std::function<bool(const std::string&)>& resolves) {
    // EXPECT rather than ASSERT, so that one run reports all the names that are missing.
    for (const auto& [name, place] : mentions) EXPECT_TRUE(resolves(name)) << place << " names " << name;
}

TEST_F(AssetsTest, EveryTemplateSceneAndSettingLoads) {
    for (const std::string& path : AssetsIn("Prefabs")) EXPECT_NO_THROW(Templates::Instance().Prototype(path));
    for (const std::string& path : AssetsIn("Scenes")) {
        // BuildScene takes the name without its folder: "Scenes/MainScene" becomes "MainScene".
        EXPECT_NO_THROW(Templates::Instance().BuildScene(path.substr(path.find('/') + 1)));
    }
    for (const auto load : SettingLoaders) EXPECT_NO_THROW(load());
    // A settings file that is added without a loader in the list would go untested, and this makes
    // it fail.
    EXPECT_EQ(SettingLoaders.size(), AssetsIn("ViewSetting").size() + AssetsIn("Audio").size());
}

TEST_F(AssetsTest, EveryDialogTemplateCarriesTheIdThatItIsRegisteredUnder) {
    for (const auto& [id, row] : UIResourceDefine::dialogDefineDic()) {
        const Engine::Object& prototype = Templates::Instance().Prototype(row.PrefabPath);
        EXPECT_EQ(prototype.RequireComponent<DialogBase>().DialogId(), id) << row.PrefabPath;
        // The object's name has to match as well: one named "ShopDialog" must be registered as
        // "Prefabs/Dialogs/ShopDialog".
        EXPECT_EQ("Prefabs/Dialogs/" + prototype.Name(), row.PrefabPath);
    }
}

TEST_F(AssetsTest, EveryTextKeyInTheCodeAndTheTutorialsHasItsText) {
    const UILocalizationSettings& settings = ViewSettings().GetUILocalizationSettings();
    const auto hasText = [&](const std::string& key) { return settings.FindENValue(key) != nullptr; };
    // The pattern contains a bracket followed by a quote, which would end a plain raw string,
    // hence the delimiter "re". ENValue also matches as the end of a longer name such as
    // FindENValue.
    const auto askedFor = MentionsIn("src", "(\"", R"re((?:EnglishText|ENValue)\("([^"]*)"\))re");
    ASSERT_FALSE(askedFor.empty());
    ExpectAllResolve(askedFor, hasText);

    // A key that reaches its look-up through a variable is known by how it begins: "title.", "tip." and so on.
    std::set<std::string> families;
    for (const auto& [key, text] : settings.texts) {
        // "title.shop" and "title.map" both give the family "title". A key without a dot gives
        // none.
        if (const size_t dot = key.find('.'); dot != std::string::npos) families.insert(key.substr(0, dot));
    }
    // With the families "tip" and "title", this takes the literal "title.shop" but not "title.",
    // because a word character has to stand before the closing quote. A bare beginning, to which
    // code adds the rest, is therefore not looked up.
    const std::string keyLike = fmt::format(R"re("((?:{})\.[\w.]*\w)")re", fmt::join(families, "|"));
    ExpectAllResolve(MentionsIn("src", "\"", keyLike), hasText);

    // The word boundary keeps out attributes that merely end in "text", such as "subtext".
    const auto spoken = MentionsIn("assets/GuideConfigs", "text=", R"re(\btext="([^"]*)")re");
    ASSERT_FALSE(spoken.empty());
    ExpectAllResolve(spoken, hasText);
}

TEST_F(AssetsTest, EverySpriteAndTemplateInTheCodeExists) {
    const auto isSprite = [](const std::string& name) { return static_cast<bool>(Engine::Sprite::Find(name)); };
    std::set<std::string> atlases;
    for (const auto& atlas : std::filesystem::directory_iterator(InCheckout("art/sprites"))) {
        atlases.insert(atlas.path().filename());
    }
    // With an atlas called "Story", the literal "Story/opening-1" counts as a sprite. A second
    // slash does not match, so deeper paths are left alone.
    const std::string spriteLike = fmt::format(R"re("((?:{})/[\w-]*\w)")re", fmt::join(atlases, "|"));
    ExpectAllResolve(MentionsIn("src", "\"", spriteLike), isSprite);

    const auto templates = MentionsIn("src", "\"Prefabs/", R"re("(Prefabs/[\w/]*\w)")re");
    ASSERT_FALSE(templates.empty());
    ExpectAllResolve(templates, [](const std::string& path) { return Assets::Instance().Exists(path, ".xml"); });

    for (const std::string_view folder : {"src", "assets"}) {
        // Inside XML the opening bracket is written as an entity, so both spellings are tried. The
        // tag <sprite=3> stands for the sprite "Common/inline-3".
        const auto tags = MentionsIn(folder, "sprite=", R"((?:<|&lt;)sprite=(\d+))");
        ASSERT_FALSE(tags.empty());
        ExpectAllResolve(tags, [&](const std::string& index) { return isSprite("Common/inline-" + index); });
    }
}

TEST_F(AssetsTest, WhatDoesNotResolveIsAnErrorThatNamesIt) {
    for (const std::string_view piece : {
             R"(<Include template="Common/Button" text="@nowhere"/>)",
             R"(<Include template="Common/Button" color="nowhere"/>)",
             R"(<UIButtonPro overrideClickAudio="Sounds/nowhere"/>)",
             R"(<UIButtonPro nowhere="1"/>)",
             R"(<UIButtonPro face="nowhere"/>)",
         }) {
        // The piece is on the second line of the text, so ":2" in the message shows that the error
        // points at the right line.
        EXPECT_THAT([&] { Build(fmt::format("<Object name='Test'>\n{}</Object>", piece)); },
                    ThrowsMessage<Engine::FieldError>(AllOf(HasSubstr(":2"), HasSubstr("nowhere"))));
    }
    EXPECT_THROW(EnglishText("nowhere"), std::out_of_range);

    // This hides the shipped story settings, so the getter below reads a page whose dialogue key
    // has no text.
    WriteAsset("ViewSetting/StorySettings.xml", R"(<StorySettings ClaimStoryConfigs=""><GameBeginStoryConfigs>
        <Page picture="Story/opening-1" dialogue="nowhere"/></GameBeginStoryConfigs></StorySettings>)");
    EXPECT_THAT(Load<&UIConfigService::GetStorySettings>, ThrowsMessage<Engine::FieldError>(HasSubstr("nowhere")));
}

}  // namespace
}  // namespace Testing
