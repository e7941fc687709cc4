#pragma once

#include <memory>

#include "engine/canvas/Image.h"

namespace Engine {
class Text;
}

namespace Velmora {

class Breakpoint;
class ProgressBar;
class UIButtonPro;

/// The card of one milestone track: its next bonus and the way there. A tap opens the whole track.
class UIBreakpointGalleryItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(const std::shared_ptr<Breakpoint>& breakpoint);

private:
    void RenderEffectAllBreakpoint();
    void RenderSingleBusinessBreakpoint(const Breakpoint& breakpoint);
    void RenderProgress(const Breakpoint& breakpoint);

    Engine::Handle<Engine::Image> _breakpointIcon;
    Engine::Handle<Engine::Text> _breakpointName;
    Engine::Handle<Engine::Text> _breakpointBonus;
    Engine::Handle<Engine::Text> _breakpointProgressTMP;
    Engine::Handle<ProgressBar> _breakpointProgress;
    Engine::Handle<UIButtonPro> _itemClickArea;
    Engine::Sprite _allBusinessesIcon;
};

}  // namespace Velmora
