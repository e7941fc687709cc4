/*
 * Declares the one place from which views take their settings. The service owns each setting
 * through a pointer that starts empty and is filled by the matching getter, so callers receive
 * references to shared, read-only objects. Code that only passes such a reference on needs no more
 * than this header; code that reads a field must include the header of that setting.
 */
#pragma once

#include <memory>

#include "engine/core/Singleton.h"

namespace Velmora {

// Forward declarations suffice for references and owning pointers, and spare users of this header
// a rebuild when a setting's fields change.
struct AudioSetting;
struct BusinessBubbleViewSetting;
struct BusinessViewSetting;
struct CheckInViewSetting;
struct CommonSpriteSetting;
struct DialogSetting;
struct LootConfigurationSettings;
struct ManagerViewSetting;
struct MaterialSetting;
struct PrefabSetting;
struct RewardViewSetting;
struct ShopSetting;
struct StorySettings;
struct TaskViewSetting;
struct UIColorSetting;
struct UILocalizationSettings;

/// Hands out the view settings. Each is read when it is first asked for; a broken one throws `Engine::FieldError`.
class UIConfigService : public Engine::Singleton<UIConfigService> {
public:
    // Declared here and defined in the source file, since the types above are incomplete at this
    // point.
    UIConfigService();
    ~UIConfigService();

    // The getters are not const because a first call fills the cache. The references stay valid as
    // long as the service lives, since a filled member is not replaced.
    const AudioSetting& GetAudioSetting();
    const BusinessBubbleViewSetting& GetBusinessBubbleViewSetting();
    const BusinessViewSetting& GetBusinessViewSetting();
    const CheckInViewSetting& GetCheckInViewSetting();
    const CommonSpriteSetting& GetCommonSpriteSetting();
    const DialogSetting& GetDialogSetting();
    const LootConfigurationSettings& GetLootConfigurationSettings();
    const ManagerViewSetting& GetManagerViewSetting();
    const MaterialSetting& GetMaterialSetting();
    const PrefabSetting& GetPrefabSetting();
    const RewardViewSetting& GetRewardViewSetting();
    const ShopSetting& GetShopSetting();
    const StorySettings& GetStorySettings();
    const TaskViewSetting& GetTaskViewSetting();
    const UIColorSetting& GetUIColorSetting();
    const UILocalizationSettings& GetUILocalizationSettings();

private:
    // Empty until the getter of the same name has succeeded once.
    std::unique_ptr<AudioSetting> _audioSetting;
    std::unique_ptr<BusinessBubbleViewSetting> _businessBubbleViewSetting;
    std::unique_ptr<BusinessViewSetting> _businessViewSetting;
    std::unique_ptr<CheckInViewSetting> _checkInViewSetting;
    std::unique_ptr<CommonSpriteSetting> _commonSpriteSetting;
    std::unique_ptr<DialogSetting> _dialogSetting;
    std::unique_ptr<LootConfigurationSettings> _lootConfigurationSettings;
    std::unique_ptr<ManagerViewSetting> _managerViewSetting;
    std::unique_ptr<MaterialSetting> _materialSetting;
    std::unique_ptr<PrefabSetting> _prefabSetting;
    std::unique_ptr<RewardViewSetting> _rewardViewSetting;
    std::unique_ptr<ShopSetting> _shopSetting;
    std::unique_ptr<StorySettings> _storySettings;
    std::unique_ptr<TaskViewSetting> _taskViewSetting;
    std::unique_ptr<UIColorSetting> _uiColorSetting;
    std::unique_ptr<UILocalizationSettings> _uiLocalizationSettings;
};

// A short form for callers; it loads no setting by itself.
inline UIConfigService& ViewSettings() {
    return UIConfigService::Instance();
}

}  // namespace Velmora
