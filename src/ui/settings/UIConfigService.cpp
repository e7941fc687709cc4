/*
 * Loads the view settings one by one and keeps them. Each getter pairs its own cache member with
 * an asset path and leaves the work to `Loaded`, which reads the asset on the first call and
 * returns the kept object afterwards. A new setting therefore needs a member, a getter with its
 * path, and the include of its full type here.
 */
#include "ui/settings/UIConfigService.h"

#include "engine/assets/Assets.h"
#include "ui/settings/businesses/BusinessBubbleViewSetting.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/settings/businesses/ManagerViewSetting.h"
#include "ui/settings/look/CommonSpriteSetting.h"
#include "ui/settings/look/DialogSetting.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/settings/look/UIColorSetting.h"
#include "ui/settings/rewards/CheckInViewSetting.h"
#include "ui/settings/rewards/LootConfigurationSettings.h"
#include "ui/settings/rewards/RewardViewSetting.h"
#include "ui/settings/rewards/ShopSetting.h"
#include "ui/settings/sound/AudioSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"
#include "ui/settings/text/StorySettings.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

// The type to load is deduced from the cache member, while the path is plain text. The compiler
// cannot notice a path that belongs to another setting.
template <class Setting>
const Setting& Loaded(std::unique_ptr<Setting>& cached, std::string_view path) {
    // There is no lock around this check, so first calls for one setting must not overlap on two
    // threads.
    if (!cached) {
        auto setting = std::make_unique<Setting>();
        Engine::Assets::Instance().Load(path, *setting);
        // The cache is filled only after `Load` has returned. If it throws, the half-read object
        // is dropped, the member stays empty and the next call tries again.
        cached = std::move(setting);
    }
    return *cached;
}

}  // namespace

// Both are defined here, where the setting types are complete, because `std::unique_ptr` needs the
// full type to delete what it owns.
UIConfigService::UIConfigService() = default;
UIConfigService::~UIConfigService() = default;

// This path starts with "Audio/", unlike those of the other getters, which start with
// "ViewSetting/".
const AudioSetting& UIConfigService::GetAudioSetting() {
    return Loaded(_audioSetting, "Audio/AudioSetting");
}

const BusinessBubbleViewSetting& UIConfigService::GetBusinessBubbleViewSetting() {
    return Loaded(_businessBubbleViewSetting, "ViewSetting/BusinessBubbleViewSetting");
}

const BusinessViewSetting& UIConfigService::GetBusinessViewSetting() {
    return Loaded(_businessViewSetting, "ViewSetting/BusinessViewSetting");
}

const CheckInViewSetting& UIConfigService::GetCheckInViewSetting() {
    return Loaded(_checkInViewSetting, "ViewSetting/CheckInViewSetting");
}

const CommonSpriteSetting& UIConfigService::GetCommonSpriteSetting() {
    return Loaded(_commonSpriteSetting, "ViewSetting/CommonSpriteSetting");
}

const DialogSetting& UIConfigService::GetDialogSetting() {
    return Loaded(_dialogSetting, "ViewSetting/DialogSetting");
}

const LootConfigurationSettings& UIConfigService::GetLootConfigurationSettings() {
    return Loaded(_lootConfigurationSettings, "ViewSetting/LootConfigurationSettings");
}

const ManagerViewSetting& UIConfigService::GetManagerViewSetting() {
    return Loaded(_managerViewSetting, "ViewSetting/ManagerViewSetting");
}

const MaterialSetting& UIConfigService::GetMaterialSetting() {
    return Loaded(_materialSetting, "ViewSetting/MaterialSetting");
}

const PrefabSetting& UIConfigService::GetPrefabSetting() {
    return Loaded(_prefabSetting, "ViewSetting/PrefabSetting");
}

const RewardViewSetting& UIConfigService::GetRewardViewSetting() {
    return Loaded(_rewardViewSetting, "ViewSetting/RewardViewSetting");
}

const ShopSetting& UIConfigService::GetShopSetting() {
    return Loaded(_shopSetting, "ViewSetting/ShopSetting");
}

const StorySettings& UIConfigService::GetStorySettings() {
    return Loaded(_storySettings, "ViewSetting/StorySettings");
}

const TaskViewSetting& UIConfigService::GetTaskViewSetting() {
    return Loaded(_taskViewSetting, "ViewSetting/TaskViewSetting");
}

const UIColorSetting& UIConfigService::GetUIColorSetting() {
    return Loaded(_uiColorSetting, "ViewSetting/UIColorSetting");
}

const UILocalizationSettings& UIConfigService::GetUILocalizationSettings() {
    return Loaded(_uiLocalizationSettings, "ViewSetting/UILocalizationSettings");
}

}  // namespace Velmora
