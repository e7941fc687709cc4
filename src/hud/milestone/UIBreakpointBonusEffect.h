#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

struct BreakpointConfig;

/// The banner that names a milestone's business and bonus.
class UIBreakpointBonusEffect : public Engine::Component {
public:
    /// The milestone lesson, which points at the banner.
    static constexpr int GuideId = 126;

    void Describe(Engine::Fields& fields) override;

    void Setup(const BreakpointConfig& config);
    /// Slides in from the left, stays for a while and for all of the milestone lesson, slides out and destroys itself.
    void Play();

private:
    Engine::Routine Animate();
    void PlayEnterAnimation();
    void PlayExitAnimation();
    void OnCloseGuide(int guideId);

    Engine::Handle<Engine::Image> _itemIcon;
    Engine::Handle<Engine::Text> _bonusDescTMP;
    Engine::Handle<Engine::Text> _bonusNameTMP;
};

}  // namespace Velmora
