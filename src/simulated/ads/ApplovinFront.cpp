/*
 * Presents the simulation as an SDK that reports everything as text to one receiver. Load and Show
 * pass a listener that remembers the ad's kind, and Report turns each event into one or more texts
 * and queues them for the SDK thread. Banners differ from the other kinds in that they show
 * themselves once they have loaded.
 */
#include "simulated/ads/ApplovinFront.h"

namespace Simulated {
namespace {

using Platform::AdKind;

std::vector<std::string> BannerTexts(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return {"LOADEDBANNER"};
        case AdEvent::NoFill:
            return {"LOADBANNERFAILED"};
        case AdEvent::Started:
            return {"DISPLAYEDBANNER"};
        case AdEvent::Clicked:
            return {"CLICKED"};
        default:
            // Banners have no playback that could complete or close early, so of the remaining
            // events only a failed show arrives here.
            return {"DISPLAYFAILED"};
    }
}

std::vector<std::string> FullScreenTexts(AdKind kind, AdEvent event) {
    const bool isVideo = kind == AdKind::Video;
    // The word is built into the texts: a video that finds no ad gives LOADREWARDEDFAILED, another
    // kind LOADINTERFAILED.
    const std::string word = isVideo ? "REWARDED" : "INTER";
    switch (event) {
        case AdEvent::Loaded:
            return {"LOADED" + word};
        case AdEvent::NoFill:
            return {"LOAD" + word + "FAILED"};
        case AdEvent::Started:
            return {"DISPLAYED" + word, "VIDEOBEGAN"};
        case AdEvent::Clicked:
            return {"CLICKED"};
        default:
            break;
    }
    if (!isVideo) return {"VIDEOSTOPPED", "HIDDEN" + word};
    // A show that failed reads the same as one closed early. A completed video gives VIDEOSTOPPED,
    // REWARDAPPROVED, HIDDENREWARDED, with the verdict before the ad is hidden.
    return {"VIDEOSTOPPED", event == AdEvent::Completed ? "REWARDAPPROVED" : "USERCLOSEDEARLY", "HIDDEN" + word};
}

}  // namespace

void ApplovinFront::Load(AdKind kind, const std::string& zone) {
    _simulation.Load({AdNetwork::Applovin, kind, zone}, [this, kind](AdEvent event) { Report(kind, event); });
}

bool ApplovinFront::IsReady(AdKind kind, const std::string& zone) const {
    return _simulation.IsLoaded({AdNetwork::Applovin, kind, zone});
}

void ApplovinFront::Show(AdKind kind, const std::string& zone) {
    _simulation.Show({AdNetwork::Applovin, kind, zone}, [this, kind](AdEvent event) { Report(kind, event); });
}

void ApplovinFront::ShowBanner(const std::string& zone, float /*x*/, float /*y*/) {
    // One banner is tracked at a time, so the old one has to be discarded before its id is
    // overwritten.
    HideBanner();
    _banner.id = zone;
    Load(AdKind::Banner, zone);
}

void ApplovinFront::HideBanner() {
    _simulation.Discard(_banner);
}

void ApplovinFront::Report(AdKind kind, AdEvent event) {
    const bool isBanner = kind == AdKind::Banner;
    for (const std::string& text : isBanner ? BannerTexts(event) : FullScreenTexts(kind, event)) {
        _simulation.CallFromSdkThread(_eventReceiver, text);
    }
    // This is the second half of ShowBanner. The show is put on the timeline, so LOADEDBANNER goes
    // out in this update and DISPLAYEDBANNER in a later one.
    if (isBanner && event == AdEvent::Loaded) Show(kind, _banner.id);
}

}  // namespace Simulated
