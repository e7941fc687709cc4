#pragma once

#include <string>

#include "platform/Service.h"

namespace Platform {

/// The crash-report SDK. A service; main thread only. Its application id is the setting "crash_reports.app_id".
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    /// From now on, uncaught exceptions are reported.
    virtual void EnableExceptionHandler() = 0;
};

}  // namespace Platform
