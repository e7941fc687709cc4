#pragma once

#include <deque>
#include <string>

#include "platform/Service.h"

namespace Simulated {

/// The latest reports that the stand-in SDKs were given and sent nowhere, one line each, as in
/// "analytics event open_shop main=hit". A service; main thread only.
class SdkJournal {
public:
    static constexpr size_t Capacity = 256;

    /// The oldest first.
    const std::deque<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

    void Write(std::string line) {
        if (_lines.size() == Capacity) _lines.pop_front();
        _lines.push_back(std::move(line));
    }

private:
    std::deque<std::string> _lines;
};

}  // namespace Simulated
