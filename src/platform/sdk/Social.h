#pragma once

#include <map>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The social network's SDK, which takes purchase and app events. A service; main thread only.
class Social {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void LogPurchase(float price, const std::string& currency, const Parameters& parameters) = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Platform
