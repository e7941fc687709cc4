#pragma once

#include "platform/AppInfo.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/display/HeadlessRenderer.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/Clock.h"
#include "support/StrictTest.h"

namespace Testing {

/// Provides the platform's services, on a manual clock and over a temporary data folder. There is no scene.
class PlatformTest : public StrictTest {
protected:
    /// Lets other threads' jobs finish and completes every request, and any that the completions send.
    void Settle();

    Platform::TemporaryFolder folder;
    Platform::Provided<Platform::Settings> settings;
    Platform::Provided<Platform::AppInfo> appInfo{Platform::AppInfo::From(settings, folder.Path())};
    Platform::Provided<Platform::Clock, Platform::ManualClock> clock;
    Platform::Provided<Platform::Random> random{1u};
    Platform::Provided<Platform::Preferences> preferences{folder / Platform::Preferences::FileName};
    Platform::Provided<Platform::Http> http;
    Platform::Provided<Platform::Renderer, Platform::HeadlessRenderer> renderer;
};

}  // namespace Testing
