#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

class Switcher;

/// The sound and music switches, with the user id and the version below them.
class UISettingDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;

    void ToggleSound();
    void ToggleMusic();
    void ShowSwitches();

    Engine::Handle<UIButtonPro> _soundToggle;
    Engine::Handle<UIButtonPro> _musicToggle;
    Engine::Handle<Switcher> _soundSwitcher;
    Engine::Handle<Switcher> _musicSwitcher;
    Engine::Handle<Engine::Text> _userIdTMP;
    Engine::Handle<Engine::Text> _versionTMP;
};

}  // namespace Velmora
