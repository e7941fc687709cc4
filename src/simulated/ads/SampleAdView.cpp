/*
 * Puts a sample ad on screen from a prefab chosen by the kind of ad, and passes taps on to whoever
 * opened it. Open creates the view and writes the placement id on it, OnCreate connects the
 * buttons to the two public events, and ShowProgress redraws the countdown for the time it is
 * given. The view keeps no time of its own.
 */
#include "simulated/ads/SampleAdView.h"

#include "engine/assets/Prefab.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "platform/time/FrameTime.h"

namespace Simulated {
namespace {

const Engine::Registered<SampleAdView> registered;

/// How far the rays turn from start to end, in degrees.
constexpr float RaysTurn = -90;

std::string NameOf(Platform::AdKind kind) {
    if (kind == Platform::AdKind::Video) return "SampleVideo";
    return kind == Platform::AdKind::Banner ? "SampleBanner" : "SampleInterstitial";
}

}  // namespace

SampleAdView& SampleAdView::Open(Platform::AdKind kind, const std::string& placementId) {
    const Engine::Prefab prefab("Prefabs/Simulated/" + NameOf(kind));
    auto& view = prefab.Instantiate<SampleAdView>(Engine::World::Current().Persistent());
    view.GetObject().SetName(NameOf(kind));
    view._placement->SetText(placementId);
    return view;
}

void SampleAdView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("picture", _picture);
    fields.Required("placement", _placement);
    fields.Optional("close", _close);
    fields.Optional("countdown", _countdown);
    fields.Optional("progress", _progress);
    fields.Optional("rays", _rays);
}

// The length must not be zero, and the prefab must have the countdown, the progress and the rays,
// which are used here unchecked. With 15 of 20 seconds left, played is 0.25: the bar is a quarter
// full and the rays stand at -22.5 degrees.
void SampleAdView::ShowProgress(Platform::TimeSpan left, Platform::TimeSpan length) {
    const auto played = static_cast<float>(1 - Platform::ToSeconds(left) / Platform::ToSeconds(length));
    // Rounded up, so 4.2 seconds show as 5, and 0 appears only when no time is left.
    _countdown->SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
    _progress->SetFillAmount(played);
    _rays->Transform().SetLocalRotation(played * RaysTurn);
}

void SampleAdView::OnCreate() {
    _picture->OnClick.Subscribe(*this, [this] { OnClicked.Raise(); });
    if (_close) _close->OnClick.Subscribe(*this, [this] { OnCloseTapped.Raise(); });
}

}  // namespace Simulated
