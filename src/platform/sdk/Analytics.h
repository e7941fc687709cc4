/*
 * Declares, as pure virtual calls, what an analytics backend must provide: a start with key and
 * channel, then named events, level progress and payments. The virtual destructor lets an
 * implementation be destroyed through this type.
 */
#pragma once

#include <map>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The mobile analytics SDK. A service; main thread only.
class Analytics {
public:
    enum class PaySource { AppStore };

    virtual ~Analytics() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void Event(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void Pay(double cash, PaySource source, const std::string& item, int amount, double price) = 0;
};

}  // namespace Platform
