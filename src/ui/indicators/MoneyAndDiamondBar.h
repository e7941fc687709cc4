#pragma once

#include <optional>

#include "engine/text/Text.h"
#include "foundation/numbers/BigNumber.h"

namespace Velmora {

enum class CurrencyTabType { Cash = 0, Angel = 1 };

/// The counter above a page with two tabs: the cash or the officers, whichever the chosen tab spends.
class MoneyAndDiamondBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Has it redrawn in this frame.
    void Setup() { _displayed.reset(); }
    CurrencyTabType CurSelectTab() const { return _curSelectTab; }
    void SetCurSelectTab(CurrencyTabType tab);
    /// Without what is still flying as loot.
    static BigNumber Cash();

private:
    void OnLateFrame() override;

    Engine::Handle<Engine::Text> _currencyTMP;
    CurrencyTabType _curSelectTab = CurrencyTabType::Cash;
    std::optional<BigNumber> _displayed;
};

}  // namespace Velmora
