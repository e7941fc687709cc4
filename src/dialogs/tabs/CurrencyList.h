#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/indicators/MoneyAndDiamondBar.h"

namespace Velmora {

class TwoPageTransition;

/// The page behind a currency tab: a tip, and under it a scrolling list of what that currency buys.
class CurrencyList : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Slides in if `type` is its own tab, and otherwise hides.
    void Refresh(CurrencyTabType type);

protected:
    void SetupPage(const Engine::Color& tipColor);
    /// A purchase moves the next offer under the finger. The second half of a double tap must not buy that one too.
    static void IgnoreDoubleTap();

    CurrencyTabType TabType() const { return _tabType; }
    /// The parent of the tip and the rows.
    Engine::Object& Content() const { return *_content; }
    Engine::Object& Tip() const { return *_tip; }

private:
    CurrencyTabType _tabType = CurrencyTabType::Cash;
    /// The behaviour event of showing it.
    std::string _pageView;
    Engine::Handle<TwoPageTransition> _transition;
    Engine::Handle<Engine::Object> _content;
    Engine::Handle<Engine::Object> _tip;
};

}  // namespace Velmora
