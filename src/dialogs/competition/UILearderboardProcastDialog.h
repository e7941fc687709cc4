#pragma once

#include "foundation/time/TimeUtils.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// Announces the prison competition: when it starts, or how to unlock it.
class UILearderboardProcastDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    Engine::Routine CountDownTask(TimeSpan timeLeft);

    Engine::Handle<Engine::Text> _lockedDesc;
    Engine::Handle<Engine::Text> _unlockedDesc;
    Engine::Handle<Engine::Text> _unlockedCountDown;
};

}  // namespace Velmora
