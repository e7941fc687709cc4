/*
 * Puts one text at a time into a single content field: the filtered log, the whole log or the
 * configuration. The buttons and dropdowns change the selected format or filters and then read the
 * text afresh from the log manager. Which text is on display is not remembered, so any reload
 * returns to the filtered log.
 */
#include "ads/log/DebugEventLogView.h"

#include <fmt/core.h>

#include "ads/log/DebugEventLogController.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace VoskUnityAdsHelper {
namespace {

const Engine::Registered<DebugEventLogView> registered;

DebugEventLogManager& Log() {
    return DebugEventLogManager::Instance();
}

}  // namespace

void DebugEventLogView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("statusDropdown", _statusDropdown);
    fields.Required("platformDropdown", _platformDropdown);
    fields.Required("contentText", _contentText);
    fields.Required("closeButton", _closeButton);
    fields.Required("logButton", _logButton);
    fields.Required("configButton", _configButton);
    fields.Required("toggleTypeButton", _toggleTypeButton);
    fields.Required("clearLogButton", _clearLogButton);
    fields.Required("adTypeText", _adTypeText);
}

void DebugEventLogView::OnStart() {
    // The event's format is ignored on purpose of correctness: a clear names one format but
    // empties them all, so the shown text may change whichever format is named.
    Log().LogUpdateEvents.Subscribe(*this, [this](AdFormat) { ReloadContentText(); });
    // The options are read once, when the view starts. A stage or network that is first seen later
    // is offered when the view is next opened.
    BindFilter(*_statusDropdown, Log().GetStatusList(), _selectedStatus);
    BindFilter(*_platformDropdown, Log().GetPlatformList(), _selectedPlatform);
    _closeButton->OnClick.Subscribe(*this, DebugEventLogController::DismissDebugView);
    _logButton->OnClick.Subscribe(*this, [this] { ChangeToLog(); });
    _configButton->OnClick.Subscribe(*this, [this] { ChangeToConfig(); });
    _toggleTypeButton->OnClick.Subscribe(*this, [this] { ChangeAdType(); });
    _clearLogButton->OnClick.Subscribe(*this, [this] { Log().ClearLogs(_adType); });
    ReloadContentText();
}

void DebugEventLogView::BindFilter(Dropdown& dropdown, const std::vector<std::string>& options, std::string& selected) {
    dropdown.AddOptions(options);
    // The callback writes through the reference long after this method has returned, so `selected`
    // must be a member of this view and not a local variable.
    dropdown.OnValueChanged.Subscribe(*this, [this, &selected](const std::string& option) {
        selected = option;
        ReloadContentText();
    });
}

void DebugEventLogView::ReloadContentText() {
    _contentText->SetText(Log().GetLogs(_adType, _selectedStatus, _selectedPlatform));
}

void DebugEventLogView::ChangeToLog() {
    // Shows all stages and networks of the format but leaves the chosen filters as they are, so
    // the next reload applies them again.
    _contentText->SetText(Log().GetLogs(_adType, DebugEventLogManager::kAllItemKey, DebugEventLogManager::kAllItemKey));
}

void DebugEventLogView::ChangeToConfig() {
    // The next log event replaces this text with the log.
    _contentText->SetText(Log().GetMonetizationAdsConfig(_adType));
}

void DebugEventLogView::ChangeAdType() {
    // The format's numeric value serves as its index, so `AllAdFormats` must list the formats in
    // the order of the enum. The remainder wraps round: with three formats, index 2 leads to (2 +
    // 1) % 3 = 0.
    _adType = AllAdFormats[(static_cast<size_t>(_adType) + 1) % AllAdFormats.size()];
    _adTypeText->SetText(fmt::format("Type:{}", NameOf(_adType)));
    ReloadContentText();
}

}  // namespace VoskUnityAdsHelper
