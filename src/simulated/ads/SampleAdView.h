#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/sdk/ads/AdKind.h"
#include "platform/time/Time.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Simulated {

/// A sample ad on screen, above everything of the game's. The game is paused under it, so the simulation moves it.
class SampleAdView : public Engine::Component {
public:
    static SampleAdView& Open(Platform::AdKind kind, const std::string& placementId);

    void Describe(Engine::Fields& fields) override;

    /// Not for banners.
    void ShowProgress(Platform::TimeSpan left, Platform::TimeSpan length);

    Engine::Event<> OnClicked;
    Engine::Event<> OnCloseTapped;

private:
    void OnCreate() override;

    Engine::Handle<Engine::Button> _picture;
    Engine::Handle<Engine::Text> _placement;
    Engine::Handle<Engine::Button> _close;
    Engine::Handle<Engine::Text> _countdown;
    Engine::Handle<Engine::Image> _progress;
    Engine::Handle<Engine::Object> _rays;
};

}  // namespace Simulated
