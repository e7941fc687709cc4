#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "foundation/numbers/BigNumber.h"

namespace Velmora {

class Business;

/// A number of customers and their price together.
struct CustomerBatch {
    int quantity = 0;
    BigNumber cost;
};

/// The buy mode that all business rows share, and the price of a batch of customers. Pricing allocates nothing.
class MultiBuyService : public Engine::Singleton<MultiBuyService> {
public:
    enum class MultiBuyState { x1 = 0, x10 = 1, Next = 2, Max = 3 };

    Engine::Event<> OnMultiBuyStateChanged;
    Engine::Event<> OnMultiBuyUnlocked;

    void Initialize();
    /// Goes to the following mode, and from the last to the first.
    void Next();

    MultiBuyState multiBuyState() const { return _multiBuyState; }
    /// Empty until Initialize.
    const std::string& MultiBuyText() const { return _multiBuyText; }
    bool IsMultipleBuyUnlocked() const;

    /// What the current mode buys, whether or not the player can pay for it.
    CustomerBatch GetCost(const Business& business) const;
    static CustomerBatch GetMultipleLevelUpCost(MultiBuyState mode, const Business& business);
    /// The price of the next `count` customers.
    static BigNumber GetLevelUpTotalCost(const Business& business, int count);
    /// The largest batch that the player can pay for, or one customer when there is none.
    static CustomerBatch FindMax(const Business& business);

private:
    void SetState(MultiBuyState state);

    MultiBuyState _multiBuyState = MultiBuyState::x1;
    std::string _multiBuyText;
};

}  // namespace Velmora
