/*
 * Parses reward strings into reward items and pays such items to the player. The amount is settled
 * while the item is built: a range is drawn and seconds of income are priced at the current
 * revenue, so an item pays the same however late it is claimed. Fields are converted when asked
 * for, which is why reading just the type neither draws nor checks the amount.
 */
#include "economy/rewards/RewardUtils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "economy/BusinessService.h"
#include "foundation/numbers/NumberParsing.h"
#include "foundation/numbers/Rounding.h"
#include "foundation/records/UserData.h"
#include "platform/Random.h"

namespace Velmora::RewardUtils {
namespace {

/// Paid in place of seconds of income to a player who has no automatic income.
constexpr double CashWithoutIncome = 1000;

/// The fields of a reward string. Asking for one that is missing or is no number throws.
class RewardFields {
public:
    // The fields are views into the caller's text, so this object must not outlive it.
    explicit RewardFields(std::string_view reward) : _reward(reward), _fields(Split(reward, ':')) {}

    PropType Type() const { return static_cast<PropType>(Required(ParseInt(Field(TypeField)))); }
    int Id() const { return Required(ParseInt(Field(IdField))); }
    // A missing fourth field means a plain amount: "1:1:30" is 30 cash, while "1:1:30:0" is 30
    // seconds of income.
    bool IsSecondsOfIncome() const { return _fields.size() > FlagField && Required(ParseInt(Field(FlagField))) == 0; }
    // A range is drawn anew at each call, so ask once and keep the result.
    double Amount() const { return IsRanged() ? Draw() : Required(ParseDouble(Field(AmountField))); }
    // A draw of 14.6 from "10|20" becomes 15.
    int Count() const { return IsRanged() ? RoundToInt(Draw()) : Required(ParseInt(Field(AmountField))); }

private:
    enum Position : std::size_t { TypeField, IdField, AmountField, FlagField };

    // The check keeps a short string from being read past its last field.
    std::string_view Field(Position position) const { return position < _fields.size() ? _fields[position] : ""; }
    bool IsRanged() const { return Field(AmountField).find('|') != std::string_view::npos; }

    // Call this only after IsRanged, because the separator it looks for is what guarantees a
    // second end.
    double Draw() const {
        const auto ends = Split(Field(AmountField), '|');
        const auto low = static_cast<float>(Required(ParseDouble(ends[0])));
        const auto high = static_cast<float>(Required(ParseDouble(ends[1])));
        return Platform::Use<Platform::Random>().Range(low, high);
    }

    template <class Number>
    Number Required(std::optional<Number> number) const {
        // The message quotes the whole string, not the field, so the faulty table entry can be
        // found.
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no reward", _reward));
        return *number;
    }

    std::string_view _reward;
    std::vector<std::string_view> _fields;
};

BigNumber CashOf(const RewardFields& fields) {
    if (!fields.IsSecondsOfIncome()) return BigNumber(fields.Amount());
    BigNumber income = BusinessService::Instance().GetLogicPerSecondRevenue();
    // At 5 cash per second, 30 seconds pay 150. Without income the fixed sum is paid whatever the
    // number of seconds, so the reward is not worthless early on.
    return income.IsZero() ? BigNumber(CashWithoutIncome) : income.Times(fields.Amount());
}

}  // namespace

RewardItem GenerateRewardItem(std::string_view reward) {
    const RewardFields fields(reward);
    RewardItem item{.PropType = fields.Type(), .RewardId = fields.Id()};
    // Cash keeps its fractions and may be priced by income; other rewards are whole counts.
    if (item.IsCashReward()) {
        item.RewardAmount = CashOf(fields);
    } else {
        item.RewardAmount = fields.Count();
    }
    return item;
}

PropType PropTypeOf(std::string_view reward) {
    return RewardFields(reward).Type();
}

// Without automatic income the amount is zero, as the fixed sum of CashOf does not apply here.
RewardItem IncomeReward(double seconds) {
    return {.PropType = PropType::Currency,
            .RewardId = static_cast<int>(Currency::Cash),
            .RewardAmount = BusinessService::Instance().GetLogicPerSecondRevenue().Times(seconds)};
}

void ClaimReward(const RewardItem& reward, std::string_view reason) {
    // An empty reward, or one of a kind not named below, pays nothing and raises no error.
    if (reward.IsEmptyReward()) return;
    if (reward.PropType == PropType::CashExpress) Player().AddCashExpressTimes(reward.Count());
    if (reward.PropType == PropType::Currency) {
        Player().AddCurrency(static_cast<Currency>(reward.RewardId), *reward.RewardAmount, reason);
    }
}

}  // namespace Velmora::RewardUtils
