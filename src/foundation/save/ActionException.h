#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// Why a load or a save failed. It is handed to a callback, never thrown.
struct ActionException {
    static constexpr int LOAD_DATA_ERROR = 1;
    static constexpr int SAVE_DATA_ERROR = 2;
    static constexpr std::string_view ErrorMsg_SavePathNotExsit = "local save path does not exsit!";

    int ErrorCode = 0;
    std::string Message;

    /// Whether there simply is no save yet, as opposed to one that cannot be read.
    bool IsMissingSave() const { return Message == ErrorMsg_SavePathNotExsit; }
};

}  // namespace Velmora
