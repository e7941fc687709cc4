#pragma once

#include <string_view>

#include "economy/prestige/Angel.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

class AngelDescElement;

/// The prestige page: the officers owned, those that a claim would add, and the way to the claim. Whether claiming is
/// unlocked is decided when it opens.
class UIAngelDialog : public DialogWith<Angel*> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnLateFrame() override;

    void SetupAsUnlock();
    void SetupAsLocked();
    void OnAngelClaimed();
    void ResetClaimAngel();
    void ShowAngelNotifiDialog();
    void Track(std::string_view behaviorName) const;

    Engine::Handle<Engine::Object> _unlockedTrans;
    Engine::Handle<Engine::Object> _lockedTrans;
    Engine::Handle<Engine::Text> _lockTip;
    Engine::Handle<AngelDescElement> _currentAngelDesc;
    Engine::Handle<AngelDescElement> _incrementAngelDesc;
    Engine::Handle<UIButtonPro> _resetToClaimButton;

    Angel::AngelClaimInfo _angelClaimInfo;
};

}  // namespace Velmora
