#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The SDK that tells which campaign brought an install. A service; main thread only.
class Attribution {
public:
    struct Options {
        bool debug = false;
        std::string developerKey;
        std::string customerUserId;
        bool collectImei = false;
        std::string appId;
        std::string androidId;
    };
    using ConversionHandler = std::function<void(const std::string& json)>;

    virtual ~Attribution() = default;

    /// The SDK's own id for this install. It is known before Start.
    virtual std::string DeviceId() const = 0;
    /// The conversion data comes later, on the main thread, or never.
    virtual void Start(const Options& options, ConversionHandler onConversionData) = 0;
    virtual void Event(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Platform
