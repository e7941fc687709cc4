/*
 * Declares local implementations of four platform interfaces: analytics, attribution, social and
 * crash reporting. Most calls are written down as they arrive, and a few setters do nothing.
 * Attribution alone works in two steps, since Start only stores the handler and nothing reaches it
 * until Update is called.
 */
#pragma once

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/Social.h"

// The SDKs that take reports. These write them to the SdkJournal, without their keys, and send nothing anywhere.

namespace Simulated {

class LocalAnalytics : public Platform::Analytics {
public:
    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool enabled) override { _logs = enabled; }
    void Event(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void Pay(double cash, PaySource source, const std::string& item, int amount, double price) override;

private:
    // The common way out for analytics lines; it consults the log flag, so a new kind of event
    // should go through here too.
    void Report(const std::string& line) const;

    // Affects only the copy in the log: the journal gets every line either way.
    bool _logs = false;
};

/// Every install is organic.
class LocalAttribution : public Platform::Attribution {
public:
    std::string DeviceId() const override;
    void Start(const Options& options, ConversionHandler onConversionData) override;
    void Event(const std::string& name, const std::map<std::string, std::string>& values) override;

    /// Delivers the conversion data, once after each Start.
    void Update();

private:
    // Empty when no delivery is due, which is how Update knows to do nothing.
    ConversionHandler _waiting;
};

class LocalSocial : public Platform::Social {
public:
    bool IsInitialized() const override { return true; }
    void LogPurchase(float price, const std::string& currency, const Parameters& parameters) override;
    void LogAppEvent(const std::string& name, const Parameters& parameters) override;
};

class LocalCrashReporter : public Platform::CrashReporter {
public:
    void SetDebugMode(bool /*debug*/) override {}
    void Initialize(const std::string& appId) override;
    void EnableExceptionHandler() override {}
};

}  // namespace Simulated
