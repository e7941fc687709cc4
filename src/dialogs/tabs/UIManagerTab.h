#pragma once

#include "dialogs/tabs/UITab.h"

namespace Velmora {

/// The tab of one currency, with a red point for an offer that waits behind it.
class UIManagerTab : public UITab {
public:
    void Describe(Engine::Fields& fields) override;

    void RefreshRedPointState(bool enable) { _redPoint->SetActive(enable); }

private:
    Engine::Handle<Engine::Object> _redPoint;
};

}  // namespace Velmora
