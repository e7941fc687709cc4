#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// The signed part of a subscription's store receipt, in the form that the event tracker sends.
class SubReceipt {
public:
    /// A text that is no receipt gives an empty record.
    explicit SubReceipt(std::string_view receipt);

    /// {"json": the subscription record, "signature"}.
    std::string ToJson() const;

private:
    std::string _payload;
};

}  // namespace Velmora
