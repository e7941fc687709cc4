#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/records/UserData.h"

namespace Velmora {

/// The saved progress in the content that is being played.
inline UserVariedData& Progress() {
    return Player().CurrentUserVariedData();
}

/// A business's record in a saved list, which gets a new one if it has none. Of two with one id, the later holds.
template <class Record>
std::shared_ptr<Record> RecordOfBusiness(GsonObject::RecordList<Record>& list, int businessId) {
    const auto found = std::find_if(list().rbegin(), list().rend(),
                                    [&](const auto& record) { return record->BusinessID() == businessId; });
    if (found != list().rend()) return *found;

    auto record = std::make_shared<Record>();
    record->BusinessID = businessId;
    list.Edit().push_back(record);
    return record;
}

inline bool Contains(const std::vector<int>& savedIds, int id) {
    return std::ranges::find(savedIds, id) != savedIds.end();
}

}  // namespace Velmora
