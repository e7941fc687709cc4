#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

class Angel;

/// Ends a claim with the officers owned and their factor. Closing it leaves the prestige page, for the escape if that
/// has become possible.
class UIBribeSuccessDialog : public DialogWith<Angel*> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnClose() override;

    Engine::Handle<Engine::Text> _prisonTMP;
    Engine::Handle<Engine::Text> _profitTMP;
};

/// The same summary, for a template that leads nowhere when it closes.
class UIFreeBonusDialog : public UIBribeSuccessDialog {
private:
    void OnClose() override {}
};

}  // namespace Velmora
