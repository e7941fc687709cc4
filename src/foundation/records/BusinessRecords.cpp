/*
 * Keeps the progress of a business together with the best it has ever reached, and describes the
 * records for saving. The setters change a current value and then call UpdateHistory, which only
 * ever raises the history. An ascension clears the current values and leaves the history alone.
 */
#include "foundation/records/BusinessRecords.h"

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void BusinessData::SetCustomerCount(int count) {
    _customerCount = count;
    UpdateHistory();
}

void BusinessData::SetIsBuilt(bool isBuilt) {
    _isBuilt = isBuilt;
    UpdateHistory();
}

void BusinessData::SetHasAutoCollect(bool hasAutoCollect) {
    _hasAutoCollect = hasAutoCollect;
    UpdateHistory();
}

void BusinessData::UpdateHistory() {
    // With a highest count of 50, a new count of 20 changes nothing and 60 raises it to 60.
    if (CustomerCount() > HistoryHighestCustomerCount()) HistoryHighestCustomerCount = CustomerCount();
    if (IsBuilt() && !HistoryIsBuilt()) HistoryIsBuilt = true;
    if (HasAutoCollect() && !HistoryHasAutoCollect()) HistoryHasAutoCollect = true;
}

// BusinessID and the three history values are left out on purpose of the reset: after 50 customers
// the count is 0 and the highest stays 50.
void BusinessData::ResetOnAscension() {
    _customerCount = 0;
    GiftCustomerCount = 0;
    _isBuilt = false;
    _hasAutoCollect = false;
    IsCashWaiting = false;
    CanShowCashPerSec = false;
    ProductionStartingTime = MinDateTime;
}

// The quoted names identify the values in a save, so renaming one cuts it off from what was stored
// under the old name.
void BusinessData::Describe(Engine::Fields& fields) {
    fields.Optional("BusinessID", BusinessID);
    fields.Optional("CustomerCount", _customerCount);
    fields.Optional("HistoryHighestCustomerCount", HistoryHighestCustomerCount);
    fields.Optional("GiftCustomerCount", GiftCustomerCount);
    fields.Optional("HistoryIsBuilt", HistoryIsBuilt);
    fields.Optional("HistoryHasAutoCollect", HistoryHasAutoCollect);
    fields.Optional("IsBuilt", _isBuilt);
    fields.Optional("HasAutoCollect", _hasAutoCollect);
    fields.Optional("IsCashWaiting", IsCashWaiting);
    fields.Optional("CanShowCashPerSec", CanShowCashPerSec);
    fields.Optional("ProductionStartingTime", ProductionStartingTime);
    UpdateHistory();  // A save may lack it.
}

// Carries its BusinessID, as GildData does, so the record itself tells which business it belongs
// to.
void BubbleData::Describe(Engine::Fields& fields) {
    fields.Optional("BusinessID", BusinessID);
    fields.Optional("Energy", Energy);
}

void GildData::Describe(Engine::Fields& fields) {
    fields.Optional("BusinessID", BusinessID);
    fields.Optional("GildLevel", GildLevel);
}

void LastActiveInfo::Describe(Engine::Fields& fields) {
    fields.Optional("LastActiveTime", LastActiveTime);
    fields.Optional("LastDoubleCashEndTime", LastDoubleCashEndTime);
    fields.Optional("LastSpeedUpEndTime", LastSpeedUpEndTime);
}

}  // namespace Velmora
