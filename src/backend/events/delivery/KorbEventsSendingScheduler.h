#pragma once

#include "engine/scene/Component.h"

namespace KorbEventSystem {

struct KorbEventHandlers;

/// Submits the tracker's streams once a minute, and has them saved when the app goes to the background.
class KorbEventsSendingScheduler : public Engine::Component {
public:
    void Activate(KorbEventHandlers& handlers);

protected:
    void OnAppPause(bool paused) override;

private:
    Engine::Routine SendPeriodically();
    Engine::Routine SendingPass();

    Engine::Handle<KorbEventHandlers> _handlers;
    bool _enterBackgroundBefore = false;
};

}  // namespace KorbEventSystem
