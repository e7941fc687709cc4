#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// Announces the Freedom Boost, which has been in force since the escape.
class UIEscapeClaimDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;

    Engine::Handle<Engine::Text> _profit;
};

}  // namespace Velmora
