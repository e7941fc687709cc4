/*
 * Declares the view's state: handles to the widgets it drives, the format on display and the two
 * filter choices. The handles are bound through `Describe` and are used without a null check from
 * `OnStart` on, which is why each one is a required field.
 */
#pragma once

#include "ads/log/DebugEventLogManager.h"
#include "ads/log/Dropdown.h"

namespace VoskUnityAdsHelper {

/// Shows the ad debug log of one format, filtered by stage and network, or that format's configuration.
class DebugEventLogView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    // Keeps a reference to `selected` for later changes, so it must live as long as the
    // subscription.
    void BindFilter(Dropdown& dropdown, const std::vector<std::string>& options, std::string& selected);
    void ReloadContentText();
    void ChangeToLog();
    void ChangeToConfig();
    void ChangeAdType();

    Engine::Handle<Dropdown> _statusDropdown;
    Engine::Handle<Dropdown> _platformDropdown;
    Engine::Handle<Engine::Text> _contentText;
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Button> _logButton;
    Engine::Handle<Engine::Button> _configButton;
    Engine::Handle<Engine::Button> _toggleTypeButton;
    Engine::Handle<Engine::Button> _clearLogButton;
    Engine::Handle<Engine::Text> _adTypeText;

    AdFormat _adType = AdFormat::video;
    // Both filters start at "all", which lets every stage but the developer lines through.
    std::string _selectedStatus = DebugEventLogManager::kAllItemKey;
    std::string _selectedPlatform = DebugEventLogManager::kAllItemKey;
};

}  // namespace VoskUnityAdsHelper
