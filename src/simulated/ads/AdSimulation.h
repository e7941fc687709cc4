#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/sdk/ads/AdKind.h"
#include "simulated/Timeline.h"

namespace Simulated {

class SampleAdView;

enum class AdNetwork { Admob, Applovin, Facebook, IronSource, Unity, Vungle };

/// The place of one ad in one network.
struct AdSlot {
    AdNetwork network;
    Platform::AdKind kind;
    std::string id;

    auto operator<=>(const AdSlot&) const = default;
};

enum class AdEvent { Loaded, NoFill, Started, Clicked, ShowFailed, ClosedEarly, Completed };

/// The one ad network behind all six SDK fronts. It loads sample ads, puts them on screen and tells the front, which
/// passes it on in its SDK's terms. A service, for tests to script; main thread only.
class AdSimulation {
public:
    static constexpr std::chrono::milliseconds LoadTime{400};
    static constexpr std::chrono::seconds AdLength{5};

    enum class LoadOutcome { Fill, NoFill, Hang };
    enum class ShowOutcome { Play, Fail, FailAfterStart, Hang, CloseEarly };

    /// How a network answers from now on.
    struct Script {
        LoadOutcome load = LoadOutcome::Fill;
        ShowOutcome show = ShowOutcome::Play;
    };

    /// Runs on the main thread, and never inside the call that it was given to.
    using Listener = std::function<void(AdEvent)>;

    Script& ScriptOf(AdNetwork network) { return _scripts[network]; }
    /// Every loaded ad goes stale, and nobody is told.
    void ExpireLoadedAds() { _loaded.clear(); }
    /// Lets the SDK thread run beside the frame. Otherwise it is waited for, so that a run can be repeated.
    void SetRacing(bool racing) { _isRacing = racing; }
    /// The latest loads asked for, in order.
    const std::vector<AdSlot>& Requests() const { return _requests; }

    void Load(const AdSlot& slot, Listener listener);
    bool IsLoaded(const AdSlot& slot) const { return _loaded.contains(slot); }
    /// Uses the ad up. Anything but a banner pauses the game until it closes.
    void Show(const AdSlot& slot, Listener listener);
    /// Forgets the ad, and takes it off the screen if it is a banner.
    void Discard(const AdSlot& slot);

    void After(Platform::TimeSpan delay, std::function<void()> action) { _timeline.After(delay, std::move(action)); }

    /// Calls a callback of the game's on another thread, at the end of this update.
    template <class Callback, class... Arguments>
    void CallFromSdkThread(const Callback& callback, const Arguments&... arguments) {
        if (callback) _reports.push_back(std::bind_front(callback, arguments...));
    }

    void Update();

private:
    struct Playback {
        Engine::Handle<SampleAdView> view;
        Listener listener;
        Platform::TimeSpan lastUpdate{};
        Platform::TimeSpan left = AdLength;
        std::optional<AdEvent> ending;
    };

    void Begin(const AdSlot& slot, const Listener& listener);
    void AdvancePlayback();
    void SendReports();

    Timeline _timeline;
    std::map<AdNetwork, Script> _scripts;
    std::vector<AdSlot> _requests;
    std::set<AdSlot> _loaded;
    std::optional<Playback> _playback;
    std::map<AdSlot, Engine::Handle<SampleAdView>> _banners;
    std::vector<std::function<void()>> _reports;
    bool _isRacing = false;
    std::jthread _sdkThread;
};

}  // namespace Simulated
