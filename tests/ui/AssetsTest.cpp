#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "support/engine/EngineTest.h"
#include "ui/dialog/DialogBase.h"
#include "ui/dialog/UIResourceDefine.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/UILocalizationSettings.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::Assets;
using Engine::Templates;
using testing::HasSubstr;
using testing::ThrowsMessage;

using AssetsTest = EngineTest;

template <auto Getter>
void Load() {
    (ViewSettings().*Getter)();
}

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

TEST_F(AssetsTest, EveryTemplateSceneAndSettingLoads) {
    for (const std::string& path : AssetsIn("Prefabs")) EXPECT_NO_THROW(Templates::Instance().Prototype(path));
    for (const std::string& path : AssetsIn("Scenes")) {
        EXPECT_NO_THROW(Templates::Instance().BuildScene(path.substr(path.find('/') + 1)));
    }
    for (const auto load : SettingLoaders) EXPECT_NO_THROW(load());
    EXPECT_EQ(SettingLoaders.size(), AssetsIn("ViewSetting").size() + AssetsIn("Audio").size());
}

TEST_F(AssetsTest, EveryDialogTemplateCarriesTheIdThatItIsRegisteredUnder) {
    for (const auto& [id, row] : UIResourceDefine::dialogDefineDic()) {
        // WIRE: drop this line once every dialog has its template.
        if (!Assets::Instance().Exists(row.PrefabPath, ".xml")) continue;
        const Engine::Object& prototype = Templates::Instance().Prototype(row.PrefabPath);
        EXPECT_EQ(prototype.RequireComponent<DialogBase>().DialogId(), id) << row.PrefabPath;
        EXPECT_EQ("Prefabs/Dialogs/" + prototype.Name(), row.PrefabPath);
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
        EXPECT_THAT([&] { Build(fmt::format("<Object name='Test'>\n{}</Object>", piece)); },
                    ThrowsMessage<Engine::FieldError>(AllOf(HasSubstr(":2"), HasSubstr("nowhere"))));
    }
    EXPECT_THROW(EnglishText("nowhere"), std::out_of_range);

    WriteAsset("ViewSetting/StorySettings.xml", R"(<StorySettings ClaimStoryConfigs=""><GameBeginStoryConfigs>
        <Page picture="Story/opening-1" dialogue="nowhere"/></GameBeginStoryConfigs></StorySettings>)");
    EXPECT_THAT(Load<&UIConfigService::GetStorySettings>, ThrowsMessage<Engine::FieldError>(HasSubstr("nowhere")));
}

}  // namespace
}  // namespace Testing
