#pragma once

#include "foundation/records/UserData.h"

namespace Velmora {

/// The saved progress in the content that is being played.
inline UserVariedData& Progress() {
    return Player().CurrentUserVariedData();
}

}  // namespace Velmora
