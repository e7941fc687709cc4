#pragma once

#include "hud/bars/HUDTopMenuBar.h"

namespace Velmora {

/// The player's head, which opens the settings. A copy of it takes no taps.
class HeadButton : public HUDTopMenuBar {
public:
    void Describe(Engine::Fields& fields) override;

    void InitMenuBar() override;

private:
    void OnCloneCreate_Clone() override;

    Engine::Handle<UIButtonPro> _playerHeadButton;
};

/// A plain button for the settings, for a template without the head.
class SettingButton : public HUDTopMenuBar {
public:
    void Describe(Engine::Fields& fields) override;

    void InitMenuBar() override;

private:
    Engine::Handle<UIButtonPro> _settingButton;
};

}  // namespace Velmora
